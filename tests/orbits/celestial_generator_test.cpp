/*
 * Builds whole systems from a seed and checks them through the transform tree: planets and comets
 * hang under the generator, and a planet holds its cube first and its moons after it. One frame is
 * stepped after building, so the system is complete when Generate returns. Sameness is judged by
 * flattening each tree to bytes. Two further tests check how a tail turns with the anomaly, once
 * set by hand and once following an orbit.
 */
#include "orbits/celestial_generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"
#include "orbits/celestial_tail.h"
#include "tests/orbits/scene_builder.h"
#include "tests/support/fresh_store.h"

namespace CelestialMechanics {
namespace {

class CelestialGeneratorTest : public ::testing::Test {
protected:
    CelestialGenerator& Generate(const std::function<void(CelestialGenerator&)>& setUp = [](CelestialGenerator&) {}) {
        auto& generator = testing::Build<CelestialGenerator>(world, [&](CelestialGenerator& g) {
            // Set before setUp runs, so a test can still replace it, as the one with seed 99 does.
            g.seed = 1234;
            setUp(g);
        });
        test_support::StepFrames(world, 1);
        return generator;
    }
    // Every generated body's elements and cube, flattened to bytes in creation order.
    static std::vector<unsigned char> Fingerprint(const engine::Transform& root) {
        std::vector<unsigned char> bytes;
        // Copies the raw bytes rather than rounding or formatting, so a difference in the last bit
        // of a value shows.
        const auto add = [&bytes](const auto& value) {
            const auto* raw = reinterpret_cast<const unsigned char*>(&value);
            bytes.insert(bytes.end(), raw, raw + sizeof(value));
        };
        // Walks depth first: a child's elements, then its scale, then its own subtree. Objects
        // without an orbit, such as the cubes, still add their scale.
        for (const engine::Transform* child : root.children()) {
            if (const auto* orbit = child->gameObject().GetComponent<CelestialOrbit>()) {
                add(orbit->periapsis());
                add(orbit->eccentricity());
                add(orbit->inclination());
                add(orbit->longitude());
                add(orbit->argument());
                add(orbit->meanAnomaly);
                add(orbit->period());
            }
            add(child->localScale());
            const auto child_bytes = Fingerprint(*child);
            bytes.insert(bytes.end(), child_bytes.begin(), child_bytes.end());
        }
        return bytes;
    }

    // Declared before the world, so it is constructed first and destroyed after it.
    FreshStore store;
    engine::World world;
};

TEST_F(CelestialGeneratorTest, FiftyToFiftyGivesExactlyFiftyPlanetsAndSaysWhatItMade) {
    // The capture must exist before Generate, which steps the frame that logs the summary.
    engine::LogCapture log;
    CelestialGenerator& generator = Generate([](CelestialGenerator& g) { g.numberOfPlanets = {50.0f, 50.0f}; });
    EXPECT_EQ(generator.planetCount, 50);
    int planets = 0;
    int comets = 0;
    for (const engine::Transform* child : generator.transform().children()) {
        // starts_with gives a bool, which adds 1 or 0 to the count.
        planets += child->gameObject().name().starts_with("planet ");
        comets += child->gameObject().name().starts_with("comet ");
    }
    EXPECT_EQ(planets, 50);
    EXPECT_EQ(comets, generator.cometCount);
    EXPECT_GE(generator.cometCount, 5);
    EXPECT_LE(generator.cometCount, 9);
    // The match stops after "in ", so whatever follows is left out of the check.
    EXPECT_TRUE(log.Contains("Generated 50 planets, " + std::to_string(generator.moonCount) + " moons, and " +
                             std::to_string(generator.cometCount) + " comets in "));
}

TEST_F(CelestialGeneratorTest, MoonsAreOnCircularOrbitsAndPlanetsKeepKeplersThirdLaw) {
    CelestialGenerator& generator = Generate();
    engine::Transform& planet = *generator.transform().GetChild(0);
    auto* orbit = planet.gameObject().GetComponent<CelestialOrbit>();
    const double a = orbit->semiMajorAxis();
    // Kepler's third law with 10 as the gravitational parameter: a semi-major axis of 10 would
    // give 2 pi * sqrt(1000 / 10), about 62.8 s.
    EXPECT_NEAR(orbit->period(), CelestialOrbit::Tau * std::sqrt(a * a * a / 10.0), 1e-9);
    ASSERT_GE(planet.childCount(), 2);  // the cube and at least one moon
    auto* moon = planet.GetChild(1)->gameObject().GetComponent<CelestialOrbit>();
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->eccentricity(), 0.0);
    // Only a circle keeps the radius equal to the periapsis all the way round, so the moon is
    // sampled at five places along its path.
    for (int frame = 0; frame < 5; ++frame) {
        test_support::StepFrames(world, 7);
        EXPECT_NEAR(moon->radius(), moon->periapsis(), 1e-9);
    }
}

TEST_F(CelestialGeneratorTest, TheSameSeedBuildsTheSameSystemBitForBit) {
    const auto first = Fingerprint(Generate().transform());
    // Built in the same world beside the first system, so the second must not depend on anything
    // the first one left behind.
    const auto second = Fingerprint(Generate().transform());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    const auto other = Fingerprint(Generate([](CelestialGenerator& g) { g.seed = 99; }).transform());
    EXPECT_NE(first, other);
}

TEST_F(CelestialGeneratorTest, EveryBodyOfAKindSharesOneCubeAndOneMaterial) {
    CelestialGenerator& generator = Generate([](CelestialGenerator& g) { g.numberOfPlanets = {3.0f, 3.0f}; });
    // Child 0 of a planet is its cube, so these are the renderers of the first two planets' cubes.
    const auto* a = generator.transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    const auto* b = generator.transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(a->mesh, b->mesh);
    EXPECT_EQ(a->material, b->material);
    EXPECT_EQ(a->material->color, generator.planetColor);
}

TEST(CelestialTailTurn, AQuarterTurnOfAnomalyTurnsTheTailBackAQuarter) {
    FreshStore store;
    engine::World world;
    auto& tail = testing::Build<CelestialTail>(world);
    tail.SetAnomaly(CelestialOrbit::Tau / 4.0);
    // Turned vectors are compared instead of quaternions, because q and -q stand for the same
    // rotation.
    const glm::vec3 turned = tail.transform().localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 expected = engine::Euler(0.0f, -90.0f, 0.0f) * glm::vec3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(glm::distance(turned, expected), 0.0f, 1e-5f);
}

TEST(CelestialTailTurn, ATailFollowingAnOrbitPointsAwayFromTheCentre) {
    FreshStore store;
    engine::World world;
    CelestialTail* tail = nullptr;
    auto& orbit = testing::Build<CelestialOrbit>(world, [&](CelestialOrbit& o) {
        o.SetPeriapsis(5.0);
        o.SetEccentricity(0.3);
        // The tail is a child of the orbiting body, so its world rotation below includes the
        // body's own.
        tail = world.CreateObject("Tail", &o.transform()).AddComponent<CelestialTail>();
        tail->Follow(o);
    });
    for (int step = 0; step < 4; ++step) {
        test_support::StepFrames(world, 37);
        // The orbit has no parent, so its focus is the world origin and the body's position is
        // itself the outward direction.
        const glm::vec3 outward = glm::normalize(orbit.transform().position());
        const glm::vec3 along = tail->transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        // A dot product of 0.999 allows about 2.6 degrees between the tail and the outward line.
        EXPECT_GT(glm::dot(outward, along), 0.999f) << step;
    }
}

}  // namespace
}  // namespace CelestialMechanics
