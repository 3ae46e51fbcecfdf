/*
 * Checks that a port forwards to an implementer while one exists and otherwise to the interface's
 * own default. Counter's default returns -1 and the component counts upward from 1, so the result
 * shows who answered.
 */
#include "core/port.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace {

// A port with a safe default, and an implementer that counts the calls it answers.
class Counter {
public:
    virtual ~Counter() = default;
    virtual int Count() { return -1; }
};

class CountingComponent : public engine::Component, public Counter {
public:
    int Count() override { return ++calls; }
    int calls = 0;
};

TEST(PortTest, WithoutAnImplementerTheDefaultAnswers) {
    engine::World world;
    world.CreateObject("Canvas");
    // Each of these tests false, yet calling through it stays valid.
    for (const Port<Counter>& port : {Port<Counter>(), Port<Counter>::OnObject(world, "Canvas"),
                                      Port<Counter>::OnObject(world, "Missing"), Port<Counter>::InScene(world),
                                      Port<Counter>::On(nullptr)}) {
        EXPECT_FALSE(port);
        EXPECT_EQ(port->Count(), -1);
    }
}

TEST(PortTest, TheImplementerAnswersUntilItIsDestroyed) {
    engine::World world;
    auto* implementer = world.CreateObject("Canvas").AddComponent<CountingComponent>();
    const auto byName = Port<Counter>::OnObject(world, "Canvas");
    const auto inScene = Port<Counter>::InScene(world);
    EXPECT_TRUE(byName);
    EXPECT_EQ(byName->Count(), 1);
    // Both ports reach one component, so the count carries on from the call before.
    EXPECT_EQ(inScene->Count(), 2);
    world.Destroy(&implementer->gameObject());
    // A frame is stepped after Destroy before the ports, obtained earlier and not looked up again,
    // are expected to fall back.
    test_support::StepFrames(world, 1);
    EXPECT_FALSE(byName);
    EXPECT_EQ(byName->Count(), -1);
    EXPECT_EQ(inScene->Count(), -1);
}

}  // namespace
