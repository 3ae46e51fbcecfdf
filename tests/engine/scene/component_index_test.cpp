/*
 * Checks that lookups by component type stay right while components and objects come, go or are
 * switched off. The world lists components by type, including by an interface that is not itself a
 * component, and an object answers the same kind of question about its own. The tests query first
 * and change things afterwards, so an answer kept from an earlier query would show as stale.
 * Destroyed things are checked after a step, and the frame hooks are counted over several.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

// A port implemented by a component: looked up by the interface, which is not a Component.
class Port {
public:
    virtual ~Port() = default;
};
// With two bases, the Port part may sit at another address than the Component part, so a lookup by
// Port must return an adjusted pointer.
class Named : public Component, public Port {
public:
    explicit Named(int id) : id(id) {}
    int id;
};
class Other : public Component {};

std::vector<int> Ids(const World& world) {
    std::vector<int> ids;
    // The query and the cast name the same type and have to change together.
    for (const auto& entry : world.ComponentsOfType<Named>()) ids.push_back(static_cast<Named*>(entry.typed)->id);
    return ids;
}

TEST(ComponentIndexTest, FollowsComponentsThatComeAndGoInCreationOrder) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Named>(1);
    world.CreateObject("x").AddComponent<Other>();
    EXPECT_EQ(Ids(world), (std::vector<int>{1}));  // indexed now, from what exists
    GameObject& b = world.CreateObject("b");
    b.AddComponent<Named>(2);
    // Added to the older object but after b's component: the list goes by when the components were
    // made, so it comes last.
    auto* third = a.AddComponent<Named>(3);
    EXPECT_EQ(Ids(world), (std::vector<int>{1, 2, 3}));
    world.Destroy(third);
    // Lets the destruction take effect before the list is read again.
    world.Step(1.0 / 60);
    EXPECT_EQ(Ids(world), (std::vector<int>{1, 2}));
    world.Destroy(&a);
    world.Step(1.0 / 60);
    EXPECT_EQ(Ids(world), (std::vector<int>{2}));
    EXPECT_EQ(world.ComponentsOfType<Other>().size(), 1u);
}

// Each component type is sorted once per index: later ones of the same types still land in
// every index they belong to, by any base.
TEST(ComponentIndexTest, LaterComponentsOfKnownTypesLandInEveryIndexTheyBelongTo) {
    World world;
    // These two queries come while the world is empty, so what follows has to be added to lists
    // that already exist.
    EXPECT_TRUE(Ids(world).empty());
    EXPECT_TRUE(world.ComponentsOfType<Other>().empty());
    for (int i = 0; i < 3; ++i) {
        GameObject& object = world.CreateObject("o");
        object.AddComponent<Other>();
        object.AddComponent<Named>(i);
    }
    EXPECT_EQ(Ids(world), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(world.ComponentsOfType<Other>().size(), 3u);
    // First query by Port, so this list starts from components already there; the one added next
    // must then bring it to 4.
    EXPECT_EQ(world.ComponentsOfType<Port>().size(), 3u);
    world.CreateObject("p").AddComponent<Named>(3);
    EXPECT_EQ(world.ComponentsOfType<Port>().size(), 4u);
    EXPECT_EQ(world.ComponentsOfType<Other>().size(), 3u);
}

TEST(ComponentIndexTest, FindObjectOfTypeTakesTheFirstActiveEnabledOneByAnyBase) {
    World world;
    GameObject& off = world.CreateObject("off");
    auto* inactive = off.AddComponent<Named>(1);
    auto* disabled = world.CreateObject("disabled").AddComponent<Named>(2);
    auto* live = world.CreateObject("live").AddComponent<Named>(3);
    off.SetActive(false);
    disabled->SetEnabled(false);
    EXPECT_EQ(world.FindObjectOfType<Named>(), live);
    // Cast to Port so that the comparison is between pointers to the same part of the object.
    EXPECT_EQ(world.FindObjectOfType<Port>(), static_cast<Port*>(live));
    // The oldest component is eligible again and takes the lead back from the live one, so the
    // answer has to follow activation as well as creation.
    off.SetActive(true);
    EXPECT_EQ(world.FindObjectOfType<Port>(), static_cast<Port*>(inactive));
    world.Destroy(&off);
    world.Destroy(&live->gameObject());
    world.Step(1.0 / 60);
    // The only one left is disabled, which counts as none.
    EXPECT_EQ(world.FindObjectOfType<Port>(), nullptr);
    disabled->SetEnabled(true);
    EXPECT_EQ(world.FindObjectOfType<Named>(), disabled);
}

// The frame loop stops calling hooks that turn out empty; the other hook keeps running.
class UpdateOnly : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
class LateOnly : public Component {
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};
// Declares no hook of its own; the inherited one must still be found and called.
class LateOnlyChild : public LateOnly {};

TEST(ComponentIndexTest, AComponentWithOneHookKeepsGettingItEveryFrame) {
    World world;
    auto* update = world.CreateObject("u").AddComponent<UpdateOnly>();
    auto* late = world.CreateObject("l").AddComponent<LateOnly>();
    auto* child = world.CreateObject("c").AddComponent<LateOnlyChild>();
    // Several frames, because a hook wrongly taken for empty would get its first call and then no
    // more.
    for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(update->updates, 5);
    EXPECT_EQ(late->lates, 5);
    EXPECT_EQ(child->lates, 5);
    late->gameObject().SetActive(false);
    world.Step(1.0 / 60);
    late->gameObject().SetActive(true);
    world.Step(1.0 / 60);
    // Five frames, none while inactive, then one more after coming back. The other object ran
    // through all seven.
    EXPECT_EQ(late->lates, 6);
    EXPECT_EQ(update->updates, 7);
}

// GetComponent keeps its answers per type: each must follow the object's components.
TEST(ComponentIndexTest, GetComponentFollowsComponentsThatComeAndGo) {
    World world;
    GameObject& object = world.CreateObject("o");
    object.AddComponent<Other>();
    // Asks before there is one, so a remembered "none" must give way when the component is added.
    EXPECT_EQ(object.GetComponent<Named>(), nullptr);
    EXPECT_EQ(object.GetComponent<Port>(), nullptr);
    auto* first = object.AddComponent<Named>(1);
    EXPECT_EQ(object.GetComponent<Named>(), first);
    EXPECT_EQ(object.GetComponent<Port>(), static_cast<Port*>(first));
    auto* second = object.AddComponent<Named>(2);
    EXPECT_EQ(object.GetComponent<Named>(), first);  // the first one still
    world.Destroy(first);
    world.Step(1.0 / 60);
    // The answer passes to the next one in line and does not stay on the destroyed component.
    EXPECT_EQ(object.GetComponent<Named>(), second);
    EXPECT_EQ(object.GetComponent<Port>(), static_cast<Port*>(second));
    world.Destroy(second);
    world.Step(1.0 / 60);
    EXPECT_EQ(object.GetComponent<Named>(), nullptr);
    // Removing the last Named leaves the object's other component in place.
    EXPECT_NE(object.GetComponent<Other>(), nullptr);
}

}  // namespace
}  // namespace engine
