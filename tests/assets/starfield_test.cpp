#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/starfield.h"

namespace {

// The sky's cells are the mesh's parts, so a renderer can leave out those out of view: together
// they hold every star's quad once, each inside its cell's sphere, and a cell is a small piece
// of the sky.
TEST(StarfieldTest, TheCellsOfTheSkyHoldEveryStarOnceInsideTheirSpheres) {
    const float radius = 100.0f;
    const auto sky = assets::MakeStarfield(2, 800, radius);
    ASSERT_EQ(sky->indices.size(), 800u * 6u);
    ASSERT_GT(sky->parts.size(), 12u);
    std::uint32_t next = 0;
    std::vector<int> uses(sky->positions.size(), 0);
    for (const engine::MeshPart& part : sky->parts) {
        EXPECT_EQ(part.firstIndex, next);
        EXPECT_LT(part.radius, 0.6f * radius);
        next = part.firstIndex + part.indexCount;
        for (std::uint32_t i = part.firstIndex; i < next; ++i) {
            ASSERT_LE(glm::distance(sky->positions[sky->indices[i]], part.centre), part.radius + 1e-3f) << i;
            ++uses[sky->indices[i]];
        }
    }
    EXPECT_EQ(next, sky->indices.size());
    // A quad's two triangles share two of its corners.
    for (size_t v = 0; v < uses.size(); ++v) ASSERT_EQ(uses[v], v % 2 == 0 ? 2 : 1) << v;
}

}  // namespace
