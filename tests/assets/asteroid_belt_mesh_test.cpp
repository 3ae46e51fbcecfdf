#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
