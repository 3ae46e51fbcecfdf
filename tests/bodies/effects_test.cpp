#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bodies/color_tools.h"
#include "bodies/object_pools.h"
#include "bodies/rotate_simple.h"
#include "bodies/scene_object_tools.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace {

using engine::GameObject;

class PoolsTest : public ::testing::Test {
protected:
    PoolsTest() {
        // Each template makes an object of its own kind, so a test can tell them apart.
        red = std::make_shared<engine::Prefab>([](engine::World& w) -> GameObject& { return w.CreateObject("red"); });
        blue = std::make_shared<engine::Prefab>([](engine::World& w) -> GameObject& { return w.CreateObject("blue"); });
    }
    ~PoolsTest() override { ObjectPools::DestroyAllReal(world); }

    engine::World world;
    std::shared_ptr<engine::Prefab> red, blue;
    // Fetched anew for each test, since DestoryAllReal also drops the instance. The reference must
    // not be used after that call.
    ObjectPools& pools = ObjectPools::GetInstance();
};

TEST_F(PoolsTest, TheKeyedPoolHandsBackOnlyObjectsOfTheSameTemplate) {
    GameObject* first = pools.SpawnObject2(world, red, {1, 2, 3}, engine::kIdentity);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), std::to_string(pools.IdentityOf(red)));  // named by its key
    pools.DestroyObject2(first);
    EXPECT_FALSE(first->activeSelf());
    GameObject* other = pools.SpawnObject2(world, blue, {0, 0, 0}, engine::kIdentity);
    EXPECT_NE(other, first);
    GameObject* again = pools.SpawnObject2(world, red, {4, 5, 6}, engine::kIdentity);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), engine::vec3(4, 5, 6));
}

TEST_F(PoolsTest, TheUnkeyedPoolHandsOutAnyIdleObjectAndClearingDestroysThem) {
    GameObject* made = pools.SpawnObject(world, red, {0, 0, 0}, engine::kIdentity);
    pools.DestroyObject(made);
    pools.DestroyObject(nullptr);  // nothing to return
    EXPECT_EQ(pools.pools1.size(), 1u);
    GameObject* reused = pools.SpawnObject(world, blue, {1, 1, 1}, engine::kIdentity);
    EXPECT_EQ(reused, made);  // whatever its template
    pools.DestroyObject(reused);
    engine::Ref<GameObject> idle(reused);
    ObjectPools::DestroyAllReal(world);
    test_support::StepFrames(world, 1);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(ObjectPools::HasInstance());
}

TEST_F(PoolsTest, TimedReturnsComeBackAfterTheirSecondsAndNotIfTheRunnerIsGone) {
    GameObject& runner = world.CreateObject("runner");
    auto* host = runner.AddComponent<RotateSimple>();
    GameObject* early = pools.SpawnObject2(world, red, {}, engine::kIdentity);
    GameObject* late = pools.SpawnObject2(world, red, {}, engine::kIdentity);
    host->StartCoroutine(ObjectPools::IEDestroy2(early, 1.0));
    host->StartCoroutine(ObjectPools::IEDestroy2(late, 3.0));
    test_support::StepSeconds(world, 1.1);
    EXPECT_FALSE(early->activeSelf());
    EXPECT_TRUE(late->activeSelf());
    world.Destroy(&runner);
    test_support::StepSeconds(world, 3.0);
    EXPECT_TRUE(late->activeSelf());  // its return went with the runner
    EXPECT_EQ(pools.pools2[pools.IdentityOf(red)].size(), 1u);
}

TEST_F(PoolsTest, AnObjectThePoolDidNotNameIsHiddenButNotKept) {
    GameObject& stranger = world.CreateObject("not a key");
    pools.DestroyObject2(&stranger);
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_TRUE(pools.pools2.empty());
}

TEST(ColorToolsTest, HexTextAndColoursConvertBothWays) {
    struct Case {
        const char* hex;
        Color32 color;
    };
    // Each pair of digits is one channel: 0A is 10, 7B is 123 and C3 is 195. Six digits give full
    // alpha, and the way back leaves alpha out, keeps leading zeros and writes capitals.
    for (const Case& c : {Case{"FFF100", {255, 241, 0, 255}}, Case{"000000", {0, 0, 0, 255}}, Case{"0A7BC3", {10, 123, 195, 255}}}) {
        EXPECT_EQ(ColorTools::HexToColor(c.hex), c.color) << c.hex;
        EXPECT_EQ(ColorTools::ColorToHex(c.color), c.hex);
    }
    EXPECT_EQ(ColorTools::HexToColor("fff100"), (Color32{255, 241, 0, 255}));
    // The last pair is alpha: hex 80 is 128.
    EXPECT_EQ(ColorTools::HexToRGBAColor("FFF10080"), (Color32{255, 241, 0, 128}));
    EXPECT_EQ(ColorTools::HexToColor("FF"), (Color32{255, 0, 0, 255}));  // short text: the rest is 0
    // ZZ is not hex and counts as 0, 10 is 16, and the missing blue is 0.
    EXPECT_EQ(ColorTools::HexToColor("ZZ10"), (Color32{0, 16, 0, 255}));
}

TEST(SceneObjectToolsTest, SearchesGoDepthFirstThroughHiddenObjects) {
    engine::World world;
    GameObject& root = world.CreateObject("root");
    GameObject& a = world.CreateObject("a", &root.transform());
    GameObject& deep = world.CreateObject("target", &a.transform());
    GameObject& b = world.CreateObject("target", &root.transform());
    // This hides the deep object along with its parent. The name target is also on a direct child
    // of the root, so finding the deep one shows that a branch is searched to its end before the
    // next, hidden or not.
    a.SetActive(false);
    deep.SetTag("Found");
    b.AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(SceneObjectTools::FindChildWithName(root, "target"), &deep);
    EXPECT_EQ(SceneObjectTools::FindChildWithName(root, "root"), &root);
    EXPECT_EQ(SceneObjectTools::FindChildWithName(root, "none"), nullptr);
    EXPECT_EQ(SceneObjectTools::FindChildWithTag(root, "Found"), &deep);
    SceneObjectTools::SetLayerRecursive(root, 5);
    EXPECT_EQ(deep.layer(), 5);
    const auto direct = SceneObjectTools::GetComponentsInDirectChildren<engine::MeshRenderer>(root);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(&direct[0]->gameObject(), &b);
}

TEST(RotateTest, BothRotatorsTurnAtTheirSpeed) {
    engine::World world;
    auto* simple = world.CreateObject("simple").AddComponent<RotateSimple>();
    simple->axis = {0.0f, 2.0f, 0.0f};  // made unit length
    simple->speed = 30.0f;
    auto* rotate = world.CreateObject("rotate").AddComponent<Rotate>();
    rotate->speed = 20.0f;
    // Two seconds at 30 and 20 degrees a second make 60 and 40. Both stay under 90, since the yaw
    // taken from glm::eulerAngles does not go beyond that.
    test_support::StepSeconds(world, 2.0);
    const auto yaw = [](const GameObject& o) { return glm::degrees(glm::eulerAngles(o.transform().rotation()).y); };
    EXPECT_NEAR(yaw(simple->gameObject()), 60.0f, 1.0f);
    EXPECT_NEAR(yaw(rotate->gameObject()), 40.0f, 1.0f);
    // Added after the other two have run, so it needs one more frame to start and pick its axis.
    auto* random = world.CreateObject("random").AddComponent<RotateSimple>();
    random->randomizeAxisOnStart = true;
    test_support::StepFrames(world, 1);
    EXPECT_NEAR(glm::length(random->axis), 1.0f, 1e-4f);
}

}  // namespace
