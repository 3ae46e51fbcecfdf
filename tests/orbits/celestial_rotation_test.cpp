/*
 * Drives a CelestialRotation by stepping a world and checks both the angle it reports in radians
 * and the local rotation it writes to its transform. Build sets up the component, with a callback
 * for settings that differ from the defaults, and the steps then advance the angle by rate, time
 * scale and step length. The defaults the tests lean on are a period of 10, a time scale of 1 and
 * an untilted axis.
 */
#include "orbits/celestial_rotation.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scene_builder.h"

namespace CelestialMechanics {
namespace {

using testing::Build;
using test_support::StepFrames;

constexpr double kPi = std::numbers::pi;
constexpr double kTau = 2.0 * std::numbers::pi;

// Compares rotated vectors, not quaternion components, because q and -q are the same rotation and
// would fail a component check.
void ExpectMaps(const glm::quat& rotation, glm::vec3 from, glm::dvec3 to) {
    const glm::vec3 mapped = rotation * from;
    EXPECT_NEAR(mapped.x, to.x, 1e-5);
    EXPECT_NEAR(mapped.y, to.y, 1e-5);
    EXPECT_NEAR(mapped.z, to.z, 1e-5);
}

class CelestialRotationTest : public ::testing::Test {
protected:
    engine::World world;
};

// A quarter turn spins the object's +x onto +z, the way orbits advance.
TEST_F(CelestialRotationTest, SpinsOneTurnPerPeriodInTheOrbitSense) {
    CelestialRotation& spin = Build<CelestialRotation>(world);
    EXPECT_DOUBLE_EQ(spin.rate(), kTau / 10.0);
    // Ten steps of 0.25 make 2.5 time units, a quarter of the period of 10.
    StepFrames(world, 10, 0.25);
    EXPECT_NEAR(spin.angle(), kPi / 2, 1e-6);
    ExpectMaps(spin.transform().localRotation(), {1, 0, 0}, {0, 0, 1});
    StepFrames(world, 40, 0.25);
    EXPECT_NEAR(spin.angle(), kPi / 2, 1e-5);  // wrapped after one more turn
}

// Declination 90 tips the spin axis (the object's y) onto +z, and the spin acts first.
TEST_F(CelestialRotationTest, SpinHappensAboutTheTiltedAxis) {
    CelestialRotation& spin = Build<CelestialRotation>(world, [](CelestialRotation& r) {
        r.SetDeclination(90.0f);
        r.SetPeriod(4.0);
    });
    StepFrames(world, 4, 0.25);  // a quarter turn
    const glm::quat rotation = spin.transform().localRotation();
    // The y axis is the spin axis, so the spin leaves it alone and this line sees only the tilt.
    ExpectMaps(rotation, {0, 1, 0}, {0, 0, 1});
    ExpectMaps(rotation, {1, 0, 0}, {0, -1, 0});  // x spun onto z, then z tipped onto -y
}

TEST_F(CelestialRotationTest, ResetAppliesMeanAngleAndEpoch) {
    CelestialRotation& spin = Build<CelestialRotation>(world, [](CelestialRotation& r) {
        r.meanAngle = 90.0f;
        r.startEpoch = 2.5;
    });
    // A zero step lets the component start without moving time on. The 90 degrees of mean angle
    // and the 2.5 / 10 of a turn from the epoch add up to half a turn.
    world.Step(0.0);
    EXPECT_NEAR(spin.angle(), kPi, 1e-6);
}

TEST_F(CelestialRotationTest, NegativeTimeScaleWrapsBelowZeroToTheTop) {
    CelestialRotation& spin = Build<CelestialRotation>(world, [](CelestialRotation& r) { r.timeScale = -1.0; });
    StepFrames(world, 1, 0.25);
    // One step back is 0.25 / 10, a fortieth of a turn below zero, which must come back just under
    // a full turn.
    EXPECT_NEAR(spin.angle(), kTau - kTau / 40.0, 1e-6);
}

TEST_F(CelestialRotationTest, ZeroPeriodStandsStillWithAWarning) {
    engine::LogCapture log;
    CelestialRotation& spin = Build<CelestialRotation>(world, [](CelestialRotation& r) { r.SetPeriod(0.0); });
    StepFrames(world, 4, 0.25);
    EXPECT_TRUE(log.Contains("Period cannot be 0"));
    EXPECT_EQ(spin.angle(), 0.0);
    ExpectMaps(spin.transform().localRotation(), {1, 0, 0}, {1, 0, 0});
}

TEST_F(CelestialRotationTest, StoppedRotationHoldsItsAngle) {
    CelestialRotation& spin = Build<CelestialRotation>(world);
    StepFrames(world, 2, 0.25);
    spin.StopSimulation();
    const double angle = spin.angle();
    StepFrames(world, 2, 0.25);
    EXPECT_EQ(spin.angle(), angle);
    spin.StartSimulation();
    world.Step(0.25);
    // The angle goes from 0.05 to 0.075 of a turn here, far from the wrap, so a plain greater-than
    // is enough.
    EXPECT_GT(spin.angle(), angle);
}

TEST_F(CelestialRotationTest, RestoreDefaultsAndHandEdit) {
    CelestialRotation& spin = Build<CelestialRotation>(world, [](CelestialRotation& r) {
        r.SetRightAscension(30.0f);
        r.SetDeclination(20.0f);
        r.SetPeriod(3.0);
        r.timeScale = 2.0;
        r.simulate = false;
    });
    spin.RestoreDefaults();
    EXPECT_EQ(spin.period(), 10.0);
    EXPECT_DOUBLE_EQ(spin.rate(), kTau / 10.0);
    EXPECT_EQ(spin.timeScale, 1.0);
    EXPECT_TRUE(spin.simulate);
    ExpectMaps(spin.axis(), {0, 1, 0}, {0, 1, 0});

    spin.meanAngle = 180.0f;
    // No world step follows the edit, so OnValidate itself must recompute the angle and write the
    // transform.
    spin.OnValidate();
    EXPECT_NEAR(spin.angle(), kPi, 1e-6);
    ExpectMaps(spin.transform().localRotation(), {1, 0, 0}, {-1, 0, 0});
}

}  // namespace
}  // namespace CelestialMechanics
