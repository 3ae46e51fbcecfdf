/*
 * Checks how transforms place objects: world values derived from a parent's position, rotation and
 * scale, the reverse when a world position is set, changes of parent, lookup by path, and Euler
 * angles. The last test follows the world's list of root objects as parents change and objects
 * come and go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

void ExpectNear(vec3 a, vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, WorldPlacementFollowsParentPositionRotationAndScale) {
    World world;
    Transform& parent = world.CreateObject("p").transform();
    Transform& child = world.CreateObject("c", &parent).transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(vec3(2));
    child.SetLocalPosition({0, 0, 1});
    // +z turned 90 degrees about y points along +x; scaled by 2.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), vec3(2));
    // From the parent at x = 10 the world origin lies at (-10, 0, 0). Undoing the turn makes that
    // (0, 0, -10), and undoing the scale of 2 gives (0, 0, -5).
    child.SetPosition({0, 0, 0});
    ExpectNear(child.localPosition(), {0, 0, -5});
}

TEST(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    World world;
    Transform& parent = world.CreateObject("p").transform();
    parent.SetLocalPosition({5, 5, 5});
    Transform& a = world.CreateObject("a").transform();
    Transform& b = world.CreateObject("b").transform();
    a.SetLocalPosition({1, 2, 3});
    b.SetLocalPosition({1, 2, 3});
    // By default the world position stays and the local one is worked out anew: (1, 2, 3) less (5,
    // 5, 5) is (-4, -3, -2). With false the local values stay, so b moves to (6, 7, 8).
    a.SetParent(&parent);
    b.SetParent(&parent, false);
    ExpectNear(a.position(), {1, 2, 3});
    ExpectNear(a.localPosition(), {-4, -3, -2});
    ExpectNear(b.position(), {6, 7, 8});
    a.SetParent(nullptr);
    ExpectNear(a.localPosition(), {1, 2, 3});
}

TEST(TransformTest, FindByPathAndSiblingOrder) {
    World world;
    GameObject& root = world.CreateObject("Row");
    GameObject& bg = world.CreateObject("ProgressBg", &root.transform());
    GameObject& grade = world.CreateObject("GradeText", &bg.transform());
    world.CreateObject("Other", &root.transform());
    EXPECT_EQ(root.Find("ProgressBg/GradeText"), &grade);
    EXPECT_EQ(root.Find("ProgressBg/Nope"), nullptr);
    EXPECT_EQ(world.Find("Row/ProgressBg/GradeText"), &grade);
    bg.transform().SetAsLastSibling();
    EXPECT_EQ(bg.transform().GetSiblingIndex(), 1);
    // A parent cannot move under its own child.
    root.transform().SetParent(&grade.transform());
    EXPECT_EQ(root.transform().parent(), nullptr);
}

TEST(TransformTest, EulerRoundTripsAndAppliesZThenXThenY) {
    const vec3 angles(30, 45, 60);
    const quat q = Euler(angles);
    const quat manual = AngleAxis(45, {0, 1, 0}) * AngleAxis(30, {1, 0, 0}) * AngleAxis(60, {0, 0, 1});
    // A quaternion and its negative are the same rotation but give a dot product of -1, so this
    // also asks for the same sign.
    EXPECT_NEAR(glm::dot(q, manual), 1.0f, 1e-5f);
    ExpectNear(ToEuler(q), angles, 1e-3f);
    // A negative angle comes back as its positive equal: -10 + 360 = 350.
    ExpectNear(ToEuler(Euler(-10, 0, 0)), {350, 0, 0}, 1e-3f);
}


std::vector<std::string> RootNames(const World& world) {
    std::vector<std::string> names;
    for (const GameObject* root : world.RootObjects()) names.push_back(root->name());
    return names;
}

// The list is kept between calls, so each way a root comes, goes or moves must refresh it.
TEST(TransformTest, RootObjectsFollowEveryChangeInCreationOrder) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c", &a.transform());
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"a", "b"}));
    c.transform().SetParent(nullptr);
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"a", "b", "c"}));
    b.transform().SetParent(&c.transform());
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"a", "c"}));
    world.Destroy(&a);
    // A frame of zero length is enough to carry out the destroy. c left a earlier, so it survives,
    // and b is no root because it hangs below c.
    world.Step(0.0);
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"c"}));
    world.CreateObject("d");
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"c", "d"}));
}

}  // namespace
}  // namespace engine
