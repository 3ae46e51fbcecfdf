/*
 * Compares the points of a line renderer with the orbit they trace. The orbit, line and path
 * components sit on one object under a shifted parent, and the distances are taken in world space,
 * so a line that ignored the parent would miss the body. The tests cover the sampling range, the
 * match with the moving body, a change of elements and the cases that leave the line empty.
 */
#include "orbits/celestial_orbit_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/line_renderer.h"
#include "orbits/celestial_orbit.h"
#include "tests/orbits/scene_builder.h"
#include "tests/support/fresh_store.h"

namespace CelestialMechanics {
namespace {

using engine::vec3;

class CelestialOrbitPathTest : public ::testing::Test {
protected:
    // An eccentric, tilted orbit under a parent that is moved away from the origin.
    CelestialOrbitPath& BuildPath(int segments = 50, bool withOrbit = true) {
        // A second call in the same test builds another system and points parent and line at it.
        parent = &world.CreateObject("System");
        parent->transform().SetPosition({10.0f, 0.0f, 5.0f});
        engine::GameObject& object = testing::BuildObject(world, [&](engine::GameObject& o) {
            o.transform().SetParent(&parent->transform(), false);
            if (withOrbit) {
                orbit = o.AddComponent<CelestialOrbit>();
                orbit->SetPeriapsis(4.0);
                orbit->SetEccentricity(0.5);
                orbit->SetInclination(20.0f);
                orbit->SetArgument(40.0f);
                orbit->SetPeriod(8.0);
            }
            line = o.AddComponent<engine::LineRenderer>();
            o.AddComponent<CelestialOrbitPath>()->segments = segments;
        });
        return *object.GetComponent<CelestialOrbitPath>();
    }
    // Distance from a point to the nearest segment of the line.
    float DistanceToLine(vec3 point) const {
        // Stays this large when the line has fewer than two points, so an empty line fails a check
        // for closeness.
        float best = 1e9f;
        // Written as i + 1 < size because size() - 1 would wrap round on an empty line.
        for (size_t i = 0; i + 1 < line->positions.size(); ++i) {
            const vec3 a = line->positions[i];
            const vec3 ab = line->positions[i + 1] - a;
            // Projects the point onto the segment; the clamp keeps the nearest point between the
            // two ends.
            const float t = glm::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            best = std::min(best, glm::distance(point, a + ab * t));
        }
        return best;
    }

    FreshStore store;
    engine::World world;
    engine::GameObject* parent = nullptr;
    CelestialOrbit* orbit = nullptr;
    engine::LineRenderer* line = nullptr;
};

TEST_F(CelestialOrbitPathTest, AClosedOrbitIsOneFullTurnFromTheEndOfItsLimitsBackToTheStart) {
    CelestialOrbitPath& path = BuildPath();
    EXPECT_TRUE(path.created);
    ASSERT_EQ(line->positionCount(), 51);
    // The walk runs downwards, so lower is the larger angle: from pi to -pi in 50 steps of about
    // -0.126, which takes 51 points.
    EXPECT_NEAR(path.lower, CelestialOrbit::Tau / 2.0, 1e-9);
    EXPECT_NEAR(path.upper, -CelestialOrbit::Tau / 2.0, 1e-9);
    EXPECT_NEAR(path.step, -CelestialOrbit::Tau / 50.0, 1e-9);
    EXPECT_NEAR(glm::distance(line->positions.front(), line->positions.back()), 0.0f, 1e-4f);
}

TEST_F(CelestialOrbitPathTest, TheBodyRidesOnItsLineAllRoundTheOrbit) {
    // More segments than the default, so that the straight chords stay within 0.02 of the curve.
    BuildPath(200);
    for (int frame = 0; frame < 8 * 60; frame += 20) {
        test_support::StepFrames(world, 20);
        EXPECT_LT(DistanceToLine(orbit->transform().position()), 0.02f) << "frame " << frame;
    }
}

TEST_F(CelestialOrbitPathTest, TheLineFollowsAnOrbitWhoseElementsChange) {
    BuildPath();
    const vec3 before = line->positions[10];
    orbit->SetPeriapsis(8.0);
    orbit->ComputeStaticProperties();
    test_support::StepFrames(world, 1);
    // Doubling the periapsis at a fixed eccentricity doubles each point's distance from the focus,
    // so a point moves by its old radius, which is 4 or more.
    EXPECT_GT(glm::distance(line->positions[10], before), 1.0f);
}

TEST_F(CelestialOrbitPathTest, WithoutAnOrbitOrWithNoSegmentsTheLineIsEmpty) {
    CelestialOrbitPath& lonely = BuildPath(50, false);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(lonely.created);
    CelestialOrbitPath& none = BuildPath(0);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(none.created);
}

}  // namespace
}  // namespace CelestialMechanics
