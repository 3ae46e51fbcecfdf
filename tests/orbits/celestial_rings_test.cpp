/*
 * Checks the flat ring mesh in two ways: as the bare result of GenerateRingMesh, and as what a
 * CelestialRings component puts on the MeshRenderer beside it. The static tests pin vertex order,
 * triangle order, the error for a bad segment count and repeatable output. The component tests
 * edit fields directly and then call Generate or OnValidate, which is the step that has to act on
 * the edit.
 */
#include "orbits/celestial_rings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "orbits/kepler_error.h"
#include "tests/orbits/scene_builder.h"
#include "tests/support/fresh_store.h"

namespace CelestialMechanics {
namespace {

TEST(CelestialRingsMesh, TenSegmentsGiveFortyVerticesAndSixtyIndicesOuterThenInner) {
    const auto mesh = CelestialRings::GenerateRingMesh(1.0f, 1.5f, 10);
    // Each segment has four vertices of its own and six indices for two triangles, so ten segments
    // give 40 and 60.
    ASSERT_EQ(mesh->positions.size(), 40u);
    EXPECT_EQ(mesh->uvs.size(), 40u);
    EXPECT_EQ(mesh->indices.size(), 60u);
    EXPECT_NEAR(glm::distance(mesh->positions[0], glm::vec3(1.5f, 0.0f, 0.0f)), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(mesh->positions[2], glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-6f);
    EXPECT_EQ(mesh->uvs[1], glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(mesh->uvs[2], glm::vec2(0.0f, 0.0f));
    // Triangles 2-1-0 and 1-2-3 share the edge between vertices 1 and 2 and fill one segment's
    // quad; reversing the order of either would turn its face the other way.
    EXPECT_EQ(std::vector<std::uint32_t>(mesh->indices.begin(), mesh->indices.begin() + 6),
              (std::vector<std::uint32_t>{2, 1, 0, 1, 2, 3}));
    // Flat in the xz plane: every normal along the vertical.
    for (const glm::vec3& n : mesh->normals) EXPECT_NEAR(std::abs(n.y), 1.0f, 1e-5f);
}

TEST(CelestialRingsMesh, NoSegmentsIsAnArgumentError) {
    try {
        CelestialRings::GenerateRingMesh(1.0f, 1.5f, 0);
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "Number of segments cannot be less than or equal to 0");
    }
}

TEST(CelestialRingsMesh, TheSameSettingsGiveTheSameMeshBitForBit) {
    const auto a = CelestialRings::GenerateRingMesh(2.5f, 4.0f, 96);
    const auto b = CelestialRings::GenerateRingMesh(2.5f, 4.0f, 96);
    EXPECT_EQ(std::memcmp(a->positions.data(), b->positions.data(), a->positions.size() * sizeof(glm::vec3)), 0);
    EXPECT_EQ(a->indices, b->indices);
}

class CelestialRingsTest : public ::testing::Test {
protected:
    FreshStore store;
    engine::World world;
};

TEST_F(CelestialRingsTest, ABadSegmentCountKeepsTheOldMeshAndLogs) {
    auto& rings = testing::Build<CelestialRings>(world, [](CelestialRings& r) { r.gameObject().AddComponent<engine::MeshRenderer>(); });
    rings.Generate();
    auto* renderer = rings.gameObject().GetComponent<engine::MeshRenderer>();
    const auto before = renderer->mesh;
    ASSERT_NE(before, nullptr);
    engine::LogCapture log;
    rings.segments = -3;
    rings.Generate();
    // Equal pointers show that the old mesh object is still in place: a failed build has to end
    // before the renderer is touched, and its error goes to the log instead of leaving Generate.
    EXPECT_EQ(renderer->mesh, before);
    EXPECT_TRUE(log.Contains("Number of segments cannot be less than or equal to 0"));
}

TEST_F(CelestialRingsTest, EditedRadiiCannotBeNegativeAndDefaultsComeBack) {
    auto& rings = testing::Build<CelestialRings>(world, [](CelestialRings& r) { r.gameObject().AddComponent<engine::MeshRenderer>(); });
    rings.innerRadius = -1.0f;
    rings.outerRadius = -2.0f;
    rings.OnValidate();
    EXPECT_EQ(rings.innerRadius, 0.0f);
    EXPECT_EQ(rings.outerRadius, 0.0f);
    // The vertex count follows from the ten segments alone, so a ring squeezed to zero radius
    // still has 40.
    EXPECT_EQ(rings.gameObject().GetComponent<engine::MeshRenderer>()->mesh->positions.size(), 40u);
    rings.RestoreDefaults();
    EXPECT_EQ(rings.innerRadius, 1.0f);
    EXPECT_EQ(rings.outerRadius, 1.5f);
    EXPECT_EQ(rings.segments, 10);
}

}  // namespace
}  // namespace CelestialMechanics
