/*
 * Feeds an OrbitalClock a fixed time and checks the mean anomaly, in degrees, and the resulting
 * anomaly, in radians, of the orbits that serve as its hands.
 */
#include "orbits/orbital_clock.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"
#include "scene_builder.h"

namespace CelestialMechanics {
namespace {

using testing::Build;

TEST(OrbitalClock, SetsTheFourHandsFromTheTimeItStartsAt) {
    engine::World world;
    CelestialOrbit* hands[4];
    for (CelestialOrbit*& hand : hands) hand = &Build<CelestialOrbit>(world);
    Build<OrbitalClock>(world, [&](OrbitalClock& clock) {
        clock.seconds = hands[0];
        clock.minutes = hands[1];
        clock.hours = hands[2];
        clock.days = hands[3];
        clock.wallClock = [] { return WallClockTime{10, 30, 15, 250}; };
    });
    world.Step(0.0);
    // Each hand shows the fraction of its own unit: 250 of 1000 milliseconds is 90 degrees, 15 of
    // 60 seconds is 90, 30 of 60 minutes is 180, and hour 10 on a dial of twelve is 300.
    const double expected[4] = {90.0, 90.0, 180.0, 300.0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(hands[i]->meanAnomaly, expected[i]);
        EXPECT_NEAR(hands[i]->anomaly(), expected[i] * CelestialOrbit::Deg2Rad, 1e-9);
    }
}

TEST(OrbitalClock, MissingHandsAreSkipped) {
    engine::World world;
    CelestialOrbit& minutes = Build<CelestialOrbit>(world);
    OrbitalClock& clock = Build<OrbitalClock>(world, [&](OrbitalClock& c) { c.minutes = &minutes; });
    clock.SetPhases({23, 59, 45, 999});
    // The minutes hand takes only the 45 seconds, 45 / 60 of a turn; the other three pointers stay
    // unset.
    EXPECT_DOUBLE_EQ(minutes.meanAnomaly, 270.0);
    EXPECT_NEAR(minutes.anomaly(), 1.5 * 3.141592653589793, 1e-9);
}

}  // namespace
}  // namespace CelestialMechanics
