/*
 * Checks the world's lookup of objects by tag by repeating it after each change: tagging,
 * creating, switching off and on, destroying and tagging again. A helper turns the objects found
 * into names, so one comparison covers both who is listed and in which order. Each step builds on
 * the ones before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

std::vector<std::string> Tagged(const World& world, std::string_view tag) {
    std::vector<std::string> names;
    for (const GameObject* object : world.FindObjectsWithTag(tag)) names.push_back(object->name());
    return names;
}

// The world keeps its lists of tagged objects between calls: each change shows in the next one.
TEST(FindWithTagTest, FollowsTaggingActivationAndDestroysInCreationOrder) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    a.SetTag("MainCamera");
    EXPECT_EQ(Tagged(world, "MainCamera"), (std::vector<std::string>{"a"}));
    b.SetTag("MainCamera");
    EXPECT_EQ(Tagged(world, "MainCamera"), (std::vector<std::string>{"a", "b"}));
    // Asked for while empty, so that c and then d must show up in a list the world already keeps.
    EXPECT_EQ(Tagged(world, GameObject::kUntagged), std::vector<std::string>{});
    world.CreateObject("c");
    EXPECT_EQ(Tagged(world, GameObject::kUntagged), (std::vector<std::string>{"c"}));
    world.CreateObject("d");
    EXPECT_EQ(Tagged(world, GameObject::kUntagged), (std::vector<std::string>{"c", "d"}));
    a.SetActive(false);
    EXPECT_EQ(Tagged(world, "MainCamera"), (std::vector<std::string>{"b"}));
    a.SetActive(true);
    world.Destroy(&b);
    // b is left out as soon as it is marked for destruction, before the Step that removes it.
    EXPECT_EQ(Tagged(world, "MainCamera"), (std::vector<std::string>{"a"}));
    world.Step(0.1);
    EXPECT_EQ(Tagged(world, "MainCamera"), (std::vector<std::string>{"a"}));
    // A new object in b's place is not b.
    world.CreateObject("e").SetTag("MainCamera");
    EXPECT_EQ(Tagged(world, "MainCamera"), (std::vector<std::string>{"a", "e"}));
    a.SetTag("Player");
    EXPECT_EQ(Tagged(world, "MainCamera"), (std::vector<std::string>{"e"}));
    EXPECT_EQ(Tagged(world, "Player"), (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace engine
