/*
 * Steps an orbit and its decay component on one object and compares the orbit's elements with
 * values worked out by hand. The decay finds the orbit beside it on waking and saves its elements;
 * a reset, or a decay down to nothing, writes them back. Steps of 0.125 s are exact in binary, so
 * frame counts turn into seconds without rounding.
 */
#include "orbits/celestial_orbit_decay.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"
#include "scene_builder.h"

namespace CelestialMechanics {
namespace {

using testing::BuildObject;
using test_support::StepFrames;

class CelestialOrbitDecayTest : public ::testing::Test {
protected:
    // An orbit of periapsis 1 and period 10 with a decay beside it, both set up before waking.
    void SetUpDecay(double orbitDecay, float precession, double timeScale = 1.0) {
        BuildObject(world, [&](engine::GameObject& object) {
            orbit = object.AddComponent<CelestialOrbit>();
            orbit->SetArgument(10.0f);
            orbit->timeScale = timeScale;
            decay = object.AddComponent<CelestialOrbitDecay>();
            decay->orbitDecay = orbitDecay;
            decay->apsidalPrecession = precession;
        });
        orbit->OnOrbitEnd.AddListener([this] { ++ends; });
    }

    engine::World world;
    CelestialOrbit* orbit = nullptr;
    CelestialOrbitDecay* decay = nullptr;
    int ends = 0;
};

TEST_F(CelestialOrbitDecayTest, WakingSavesTheOrbitsElements) {
    SetUpDecay(-0.1, 0.0f);
    EXPECT_EQ(decay->orbit, orbit);
    // Holds the periapsis, whatever its name says: the semi-major axis of this orbit is 1 / (1 -
    // 0.4), about 1.67.
    EXPECT_EQ(decay->semiMajorAxisOriginal, 1.0);
    EXPECT_EQ(decay->argumentOriginal, 10.0f);
    EXPECT_EQ(decay->periodOriginal, 10.0);
}

// Kepler's third law: half the periapsis, sqrt(1/8) of the period.
TEST_F(CelestialOrbitDecayTest, ShrinkingOrbitTurnsFaster) {
    SetUpDecay(-0.1, 0.0f);
    // 40 frames are 5 s, and at -0.1 per second the periapsis goes from 1 to 0.5. With the
    // eccentricity fixed, the semi-major axis shrinks by the same ratio, so the periapsis can
    // stand in for it in the period.
    StepFrames(world, 40, 0.125);
    EXPECT_NEAR(orbit->periapsis(), 0.5, 1e-9);
    EXPECT_NEAR(orbit->period(), 10.0 * std::sqrt(0.125), 1e-8);
    EXPECT_NEAR(orbit->period(), 3.54, 0.005);
}

TEST_F(CelestialOrbitDecayTest, FollowsTheOrbitsTimeScale) {
    SetUpDecay(-0.1, 0.0f, 2.0);
    // 2.5 s at time scale 2 decays as much as 5 s at time scale 1.
    StepFrames(world, 20, 0.125);
    EXPECT_NEAR(orbit->periapsis(), 0.5, 1e-9);
}

TEST_F(CelestialOrbitDecayTest, DecayedToNothingRestoresTheOrbitAndStops) {
    SetUpDecay(-0.1, 5.0f);
    // The periapsis would reach 0 after 10 s; the other 2.5 s show that the stopped orbit neither
    // decays nor ends again.
    StepFrames(world, 100, 0.125);
    EXPECT_EQ(orbit->periapsis(), 1.0);
    EXPECT_EQ(orbit->period(), 10.0);
    EXPECT_FALSE(orbit->simulate());
    EXPECT_EQ(ends, 1);
    // Precession still ran in the frame that reset: one step on from the saved argument.
    EXPECT_FLOAT_EQ(orbit->argument(), 10.0f - 5.0f * 0.125f);
}

TEST_F(CelestialOrbitDecayTest, PrecessionWrapsTheArgument) {
    SetUpDecay(0.0, 20.0f);
    StepFrames(world, 80, 0.125);  // 10 s: 10 - 200 degrees
    // The unwrapped -190 degrees comes back one turn higher, as 170.
    EXPECT_NEAR(orbit->argument(), 170.0f, 1e-3);
    EXPECT_EQ(orbit->periapsis(), 1.0);
}

TEST_F(CelestialOrbitDecayTest, IdleWhileTheOrbitIsStopped) {
    SetUpDecay(-0.1, 20.0f);
    decay->StopSimulation();
    StepFrames(world, 8, 0.125);
    EXPECT_EQ(orbit->periapsis(), 1.0);
    EXPECT_EQ(orbit->argument(), 10.0f);
    decay->StartSimulation();
    EXPECT_TRUE(orbit->simulate());
}

TEST_F(CelestialOrbitDecayTest, ResetWritesTheSavedElementsBack) {
    SetUpDecay(-0.1, 20.0f);
    // After 1 s the periapsis is down to about 0.9 and the argument is at -10 degrees, so the
    // reset has something to undo.
    StepFrames(world, 8, 0.125);
    decay->ResetSimulation();
    EXPECT_EQ(orbit->periapsis(), 1.0);
    EXPECT_EQ(orbit->argument(), 10.0f);
    EXPECT_EQ(orbit->period(), 10.0);
    // Derived from the restored periapsis: 1 * (1 + 0.4).
    EXPECT_DOUBLE_EQ(orbit->semiLatusRectum(), 1.4);
}

TEST_F(CelestialOrbitDecayTest, WithoutAnOrbitItWarnsAndDoesNothing) {
    engine::LogCapture log;
    CelestialOrbitDecay* lone = nullptr;
    BuildObject(world, [&](engine::GameObject& object) {
        lone = object.AddComponent<CelestialOrbitDecay>();
        lone->orbitDecay = -1.0;
    });
    StepFrames(world, 4, 0.125);
    // A reset must also cope with having no orbit to write to.
    lone->ResetSimulation();
    EXPECT_FALSE(lone->orbit);
    EXPECT_TRUE(log.Contains("no CelestialOrbit"));
}

}  // namespace
}  // namespace CelestialMechanics
