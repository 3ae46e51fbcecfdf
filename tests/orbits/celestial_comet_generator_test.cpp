/*
 * Drives a comet generator through simulated time and watches its output as the children of the
 * object named Body. The fixture registers a one-object "Comet" template before a generator runs,
 * since the generator finds its model by name. The tests cover the launch interval, the life of
 * one comet and a name that was not registered.
 */
#include "orbits/celestial_comet_generator.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"
#include "tests/orbits/scene_builder.h"
#include "tests/support/fresh_store.h"

namespace CelestialMechanics {
namespace {

class CelestialCometGeneratorTest : public ::testing::Test {
protected:
    CelestialCometGeneratorTest() {
        world.resources().RegisterTemplate("Comet", [](engine::World& w) -> engine::GameObject& { return w.CreateObject("Comet"); });
    }
    CelestialCometGenerator& Start(glm::vec2 period) {
        auto& generator = testing::Build<CelestialCometGenerator>(world, [&](CelestialCometGenerator& g) {
            g.model = "Comet";
            g.periodRange = period;
        });
        test_support::StepFrames(world, 1);
        return generator;
    }
    // Gives -1 when there is no Body, so a missing generator cannot pass for one that launched
    // nothing.
    int Comets() const { return world.Find("Body") ? world.Find("Body")->transform().childCount() : -1; }

    FreshStore store;
    engine::World world;
};

TEST_F(CelestialCometGeneratorTest, TheFirstCometFliesAtOnceAndOneMoreEveryTenSeconds) {
    Start({100.0f, 100.0f});
    EXPECT_EQ(Comets(), 1);
    test_support::StepSeconds(world, 9.9);
    EXPECT_EQ(Comets(), 1);
    test_support::StepSeconds(world, 0.2);
    EXPECT_EQ(Comets(), 2);
    test_support::StepSeconds(world, 10.0);
    EXPECT_EQ(Comets(), 3);
}

TEST_F(CelestialCometGeneratorTest, ACometOnAnOpenOrbitWithPeriodFiveLivesFiveSeconds) {
    Start({5.0f, 5.0f});
    engine::GameObject* first = world.Find("Body")->transform().GetChild(0) ? &world.Find("Body")->transform().GetChild(0)->gameObject() : nullptr;
    ASSERT_NE(first, nullptr);
    // The Ref reads false once the comet is destroyed, where the raw pointer would dangle. With a
    // period of 5 s it is still there at about 4.8 s and gone by about 5.2 s.
    const engine::Ref<engine::GameObject> comet(first);
    auto* orbit = first->GetComponent<CelestialOrbit>();
    EXPECT_GE(orbit->eccentricity(), 1.0);
    EXPECT_EQ(orbit->limits(), glm::vec2(-360.0f, 360.0f));
    test_support::StepSeconds(world, 4.8);
    EXPECT_TRUE(comet);
    test_support::StepSeconds(world, 0.4);
    EXPECT_FALSE(comet);
}

TEST_F(CelestialCometGeneratorTest, WithoutItsTemplateNothingFlies) {
    testing::Build<CelestialCometGenerator>(world, [](CelestialCometGenerator& g) { g.model = "Nowhere"; });
    // Long enough for a launch at once and two more at ten-second intervals.
    test_support::StepSeconds(world, 25.0);
    EXPECT_EQ(Comets(), 0);
}

}  // namespace
}  // namespace CelestialMechanics
