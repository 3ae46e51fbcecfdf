/*
 * Three kinds of singleton are compared by how they come into being and when they are forgotten: a
 * plain object created and destroyed by hand, a component found in the scene or made when needed,
 * and a component made on first request. The component tests run in a world with two registered
 * scenes, so a scene load can show which objects stay. Destruction and scene loads take effect
 * during a frame, which is why the tests step one before checking the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/on_demand_singleton.h"
#include "app/scene_singleton.h"
#include "app/singleton.h"
#include "tests/app/app_fixture.h"

namespace {

struct Registry {
    int value = 7;
};

class Keeper : public SceneSingleton<Keeper> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        // The base call is what deals with a second instance; an override that left it out would
        // let both stay.
        SceneSingleton::Awake();
        ++awakes;
    }
};

class Helper : public OnDemandSingleton<Helper> {};

class SingletonsTest : public AppTest {
protected:
    SingletonsTest() {
        world.scenes().Register("One", [](engine::World& w) { w.CreateObject("Scenery"); });
        world.scenes().Register("Two", [](engine::World& w) { w.CreateObject("Scenery"); });
        world.scenes().LoadSceneImmediately("One");
    }
    int RootsNamed(const std::string& name) const {
        int count = 0;
        // An object marked for destruction can still be among the roots, so it is left out of the
        // count.
        for (engine::GameObject* root : world.RootObjects()) count += root->name() == name && !root->isPendingDestroy();
        return count;
    }
};

}  // namespace

TEST(Singleton, CreateStoresAFreshInstanceAndDestroyForgetsIt) {
    EXPECT_EQ(Singleton<Registry>::Instance(), nullptr);
    Registry& made = Singleton<Registry>::Create();
    made.value = 9;
    EXPECT_EQ(Singleton<Registry>::Instance(), &made);
    // Reading 7 rather than the 9 set above shows that a second Create starts from a fresh value
    // instead of returning the old object.
    EXPECT_EQ(Singleton<Registry>::Create().value, 7);
    Singleton<Registry>::Destroy();
    EXPECT_EQ(Singleton<Registry>::Instance(), nullptr);
}

TEST_F(SingletonsTest, SceneSingletonIsFoundInTheSceneOrMadeOnceAndSurvivesSceneLoads) {
    Keeper* placed = world.CreateObject("Placed").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), placed);
    // Once the placed object is inactive and destroyed, the next request has nothing to find and
    // must make a new one, named after the class.
    placed->gameObject().SetActive(false);
    world.Destroy(&placed->gameObject());
    Frames(1);

    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Keeper");
    EXPECT_EQ(Keeper::Instance(), made);
    world.scenes().LoadScene("Two");
    Frames(1);
    EXPECT_EQ(Keeper::Instance(), made);
    EXPECT_EQ(RootsNamed("Keeper"), 1);
}

TEST_F(SingletonsTest, ASecondSceneSingletonRemovesItselfWhenItWakes) {
    Keeper* first = world.CreateObject("First").AddComponent<Keeper>();
    Keeper* second = world.CreateObject("Second").AddComponent<Keeper>();
    // The duplicate is already disabled when AddComponent returns, while its object stays until
    // the frame below has run.
    EXPECT_FALSE(second->isActiveAndEnabled());
    EXPECT_EQ(world.FindObjectOfType<Keeper>(), first);
    Frames(1);
    EXPECT_EQ(RootsNamed("Second"), 0);
    EXPECT_EQ(RootsNamed("First"), 1);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->awakes, 1);
}

TEST_F(SingletonsTest, QuittingForgetsTheSceneSingleton) {
    Keeper* first = world.CreateObject("First").AddComponent<Keeper>();
    app.Quit();
    // Forgotten, it is found again in the scene rather than remembered.
    first->gameObject().SetActive(false);
    EXPECT_NE(Keeper::Instance(), first);
}

TEST_F(SingletonsTest, OnDemandSingletonIsMadeOnceOnAKeptObject) {
    Helper* helper = Helper::GetSingleton();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(Helper::GetSingleton(), helper);
    EXPECT_EQ(helper->gameObject().name(), "Helper");
    world.scenes().LoadScene("Two");
    Frames(1);
    EXPECT_EQ(Helper::GetSingleton(), helper);
    EXPECT_EQ(RootsNamed("Helper"), 1);
}

// No fixture is used, so there is no application to hold the object. After a fixture test in the
// same process, this also needs the earlier helper to be forgotten.
TEST(OnDemandSingletonWithoutApplication, IsNoneAndSaysSo) {
    engine::LogCapture log;
    EXPECT_EQ(Helper::GetSingleton(), nullptr);
    EXPECT_TRUE(log.Contains("Helper"));
}
