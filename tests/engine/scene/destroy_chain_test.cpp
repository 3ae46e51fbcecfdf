/*
 * Builds a chain in which each object's OnDestroy destroys the next, and checks that one Destroy
 * call and one Step take the whole chain down. The components share one journal through a pointer,
 * which gives the order of the hooks; lookups by name and a further Step then show that the
 * chained objects are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Counts its own hooks; when destroyed, takes another object with it.
class TakesAlong : public Component {
public:
    Ref<GameObject> other;
    std::vector<std::string>* journal = nullptr;

protected:
    void Update() override { journal->push_back(gameObject().name() + ".Update"); }
    void OnDestroy() override {
        journal->push_back(gameObject().name() + ".OnDestroy");
        // An empty Ref tests false, so the last object, which has no other, ends the chain.
        if (other) world().Destroy(other.get());
    }
};

TEST(DestroyChain, AnObjectDestroyedByAnotherOnesHookGetsItsHooksAndLeavesNothingBehind) {
    World world;
    std::vector<std::string> journal;
    auto make = [&](const char* name) {
        auto* component = world.CreateObject(name).AddComponent<TakesAlong>();
        component->journal = &journal;
        return component;
    };
    TakesAlong* owner = make("owner");
    TakesAlong* label = make("label");
    TakesAlong* last = make("last");
    owner->other = &label->gameObject();
    label->other = &last->gameObject();
    // A child without a recording component, so the chain takes a branch along and not just single
    // objects.
    world.CreateObject("bystander", &label->gameObject().transform());
    world.Step(1.0 / 60);
    journal.clear();

    world.Destroy(&owner->gameObject());
    world.Step(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"owner.Update", "label.Update", "last.Update", "owner.OnDestroy",
                                                 "label.OnDestroy", "last.OnDestroy"}));
    EXPECT_EQ(world.Find("label"), nullptr);
    EXPECT_EQ(world.Find("last"), nullptr);
    // The frames after run over live components only.
    journal.clear();
    world.Step(1.0 / 60);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
