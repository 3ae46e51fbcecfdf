/*
 * Steps a world through three behaviours: an object that outlives a scene change, one destroyed
 * once it is inactive, and a toast that fades in, holds, fades out and destroys itself. The
 * fixtures set up the scenes or the toast in their constructors, before a test body runs. The
 * tests then step frames or seconds and check what is left by name or through engine::Ref handles,
 * which test false once their object is destroyed.
 */
#include "engine/scene/destroy_when_disabled.h"
#include "app/dont_destroy.h"
#include "app/no_network_view.h"
#include "tests/app/app_fixture.h"

namespace {

class UtilityComponentsTest : public AppTest {
protected:
    UtilityComponentsTest() {
        world.scenes().Register("First", [](engine::World& w) {
            // Kept and Plain differ only in this component, so losing Plain shows that the load
            // clears ordinary objects.
            w.CreateObject("Kept").AddComponent<DontDestroy>();
            w.CreateObject("Plain");
        });
        world.scenes().Register("Second", [](engine::World& w) { w.CreateObject("Fresh"); });
    }
};

TEST_F(UtilityComponentsTest, DontDestroyKeepsItsObjectAcrossSceneLoads) {
    world.scenes().LoadSceneImmediately("First");
    ASSERT_TRUE(world.scenes().LoadScene("Second"));
    Frames(1);
    EXPECT_EQ(world.scenes().activeScene(), "Second");
    EXPECT_NE(world.Find("Kept"), nullptr);
    EXPECT_EQ(world.Find("Plain"), nullptr);
    EXPECT_NE(world.Find("Fresh"), nullptr);
}

TEST_F(UtilityComponentsTest, DestroyWhenDisabledGoesWithItsObjectOnceDisabled) {
    engine::GameObject& parent = world.CreateObject("Comets");
    engine::Ref<engine::GameObject> comet = &world.CreateObject("Comet", &parent.transform());
    comet->AddComponent<engine::DestroyWhenDisabled>();
    Frames(1);
    ASSERT_TRUE(comet);
    parent.SetActive(false);  // disabled through its parent counts too
    Frames(1);
    EXPECT_FALSE(comet);
    // The parent is inactive by now, so the lookup has to include inactive objects. Finding it
    // shows that only the child was destroyed.
    EXPECT_NE(world.FindIncludingInactive("Comets"), nullptr);
}

class NoNetworkViewTest : public AppTest {
protected:
    NoNetworkViewTest() {
        world.InstantiateWith([this](engine::World& w) -> engine::GameObject& {
            engine::GameObject& toast = w.CreateObject("NoNetworkView");
            background = toast.AddComponent<engine::Image>();
            // Starts grey and opaque, so the first frame's checks for black and near-zero alpha
            // pass only if the view sets the colour itself.
            background->color = {0.3f, 0.3f, 0.3f, 1.0f};
            tip = w.CreateObject("Tip", &toast.transform()).AddComponent<engine::Text>();
            auto* view = toast.AddComponent<NoNetworkView>();
            view->bgImg = background.get();
            view->tipText = tip.get();
            object = &toast;
            return toast;
        });
    }

    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> tip;
};

TEST_F(NoNetworkViewTest, FadesInHoldsFadesOutAndDestroysItself) {
    Frames(1);
    EXPECT_LT(background->color.a, 0.05f);
    EXPECT_EQ(engine::vec3(background->color), engine::vec3(0.0f));
    EXPECT_EQ(engine::vec3(tip->color), engine::vec3(1.0f));
    EXPECT_LT(tip->color.a, 0.05f);

    Seconds(1.3);  // both faded in
    EXPECT_FLOAT_EQ(tip->color.a, 1.0f);
    EXPECT_NEAR(background->color.a, 128.0f / 255.0f, 1e-6f);

    // The waits add up: 1.3 + 1.8 puts this check about 3.1 s in.
    Seconds(1.8);  // the tip starts to fade out first
    EXPECT_LT(tip->color.a, 1.0f);
    EXPECT_NEAR(background->color.a, 128.0f / 255.0f, 1e-6f);

    Seconds(1.1);  // 4.2 s: the tip is gone, the strip still fading
    EXPECT_FLOAT_EQ(tip->color.a, 0.0f);
    ASSERT_TRUE(object);
    EXPECT_GT(background->color.a, 0.0f);

    Seconds(0.3);  // 4.5 s: the strip has faded out and the toast is gone
    EXPECT_FALSE(object);
}

}  // namespace
