#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/asteroid_belt_mesh.h"

namespace {

TEST(AsteroidBeltMeshTest, RocksAreSeededStayOnTheRingAndFewerAreAPrefixOfMore) {
    const assets::BeltShape shape;
    engine::Mesh few, many, again;
    assets::BuildAsteroidBelt(few, shape, 100);
    assets::BuildAsteroidBelt(many, shape, 300);
    assets::BuildAsteroidBelt(again, shape, 300);
    ASSERT_EQ(few.triangleCount(), 100u * 8u);
    EXPECT_EQ(many.positions, again.positions);
    for (size_t i = 0; i < few.positions.size(); ++i) ASSERT_EQ(few.positions[i], many.positions[i]) << i;
    for (const engine::vec3& p : many.positions) {
        const float radius = std::hypot(p.x, p.z);
        EXPECT_GT(radius, shape.innerRadius - 2.0f * shape.maxRock);
        EXPECT_LT(radius, shape.outerRadius + 2.0f * shape.maxRock);
        EXPECT_LT(std::abs(p.y), 0.5f * shape.thickness + 2.0f * shape.maxRock);
    }
    engine::Mesh other;
    assets::BeltShape reseeded = shape;
    reseeded.seed = 2;
    assets::BuildAsteroidBelt(other, reseeded, 100);
    EXPECT_NE(other.positions, few.positions);
}

// The opening thins and thickens its belt most frames: a resize is the belt built at that count.
TEST(AsteroidBeltMeshTest, AResizedBeltIsTheBeltBuiltAtItsNewCount) {
    const assets::BeltShape shape;
    engine::Mesh resized;
    assets::BuildAsteroidBelt(resized, shape, 300);
    int held = 300;
    for (const int count : {120, 121, 450, 0, 37, 37}) {
        SCOPED_TRACE(count);
        const auto version = resized.version;
        assets::ResizeAsteroidBelt(resized, shape, held, count);
        held = count;
        engine::Mesh built;
        assets::BuildAsteroidBelt(built, shape, count);
        EXPECT_EQ(resized.positions, built.positions);
        EXPECT_EQ(resized.normals, built.normals);
        EXPECT_EQ(resized.colors, built.colors);
        EXPECT_EQ(resized.indices, built.indices);
        EXPECT_EQ(resized.parts, built.parts);
        EXPECT_GT(resized.version, version);
    }
    // Told a wrong count, it makes the belt afresh rather than keep a broken mesh.
    assets::ResizeAsteroidBelt(resized, shape, 999, 50);
    engine::Mesh built;
    assets::BuildAsteroidBelt(built, shape, 50);
    EXPECT_EQ(resized.positions, built.positions);
    EXPECT_EQ(resized.indices, built.indices);
}

// The ring's arcs are the mesh's parts, so a renderer can leave out those out of view: together
// they hold every rock's faces once, each inside its arc's sphere.
TEST(AsteroidBeltMeshTest, TheArcsOfTheRingHoldEveryRockOnceInsideTheirSpheres) {
    engine::Mesh belt;
    assets::BuildAsteroidBelt(belt, assets::BeltShape{}, 2000);
    ASSERT_GT(belt.parts.size(), 8u);
    std::uint32_t next = 0;
    std::vector<int> seen(belt.positions.size(), 0);
    for (const engine::MeshPart& part : belt.parts) {
        EXPECT_EQ(part.firstIndex, next);  // in order, without gaps or overlaps
        next = part.firstIndex + part.indexCount;
        for (std::uint32_t i = part.firstIndex; i < next; ++i) {
            const std::uint32_t vertex = belt.indices[i];
            ASSERT_LE(glm::distance(belt.positions[vertex], part.centre), part.radius + 1e-4f) << i;
            ++seen[vertex];
        }
    }
    EXPECT_EQ(next, belt.indices.size());
    // Each of an octahedron's corners is in four of its faces.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int uses) { return uses == 4; }));
}

}  // namespace
