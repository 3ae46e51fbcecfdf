/*
 * Tests the loading overlay in a small trivia scene that leads to an empty map scene. Boot loads
 * the trivia scene and runs one frame, after which the tip is chosen and loading is under way; the
 * tests then step frames and compare the overlay's values with the bar. The overlay goes away with
 * its scene, so it is held through a Ref that can be tested.
 */
#include "app/async_load_scene.h"

#include <cmath>
#include <set>
#include <string>

#include "app/my_language_helper.h"
#include "engine/core/random.h"
#include "tests/app/app_fixture.h"

namespace {

class AsyncLoadSceneTest : public AppTest {
protected:
    AsyncLoadSceneTest() {
        world.scenes().Register("MyTrivia", [this](engine::World& w) { BuildOverlay(w); });
        world.scenes().Register("MyGalaxy", [](engine::World&) {});
    }

    void BuildOverlay(engine::World& w) {
        engine::GameObject& root = w.CreateObject("Overlay");
        engine::GameObject& ui = w.CreateObject("LoadUI", &root.transform());
        // Starts hidden, so a test can tell that the overlay has shown it.
        ui.SetActive(false);
        fill = w.CreateObject("Fill", &ui.transform()).AddComponent<engine::Image>();
        fill->fillAmount = 0.0f;
        tip = w.CreateObject("Tip", &ui.transform()).AddComponent<engine::Text>();
        overlay = root.AddComponent<AsyncLoadScene>();
        overlay->loadUI = &ui;
        overlay->loadProgress = fill.get();
        overlay->loadText = tip.get();
        loadUI = &ui;
    }

    void Boot() {
        world.scenes().LoadSceneImmediately("MyTrivia");
        Frames(1);
    }

    engine::Ref<engine::GameObject> loadUI;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> tip;
    engine::Ref<AsyncLoadScene> overlay;
};

TEST_F(AsyncLoadSceneTest, ShowsALocalisedScienceTipAndTheBar) {
    std::set<std::string> tips;
    // Collects all 21 texts, since the seed decides which one a boot shows.
    for (int i = 0; i < 21; ++i) tips.insert(MyLanguageHelper::GetI2Text("science_" + std::to_string(i)));
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        engine::Random::Seed(seed);
        Boot();
        EXPECT_TRUE(loadUI->activeSelf());
        EXPECT_EQ(tips.count(tip->text), 1u) << tip->text;
        EXPECT_EQ(tip->alignment, engine::TextAnchor::MiddleCenter);
    }
}

TEST_F(AsyncLoadSceneTest, ArabicTipsAreAlignedRight) {
    TemporaryTable table;
    std::string json = "{";
    // All 21 terms get the same text, so the random pick cannot change what the test expects.
    for (int i = 0; i < 21; ++i) json += (i ? "," : "") + std::string("\"science_") + std::to_string(i) + "\":\"tip\"";
    table.Write("Arabic", json + "}");
    ASSERT_TRUE(MyLanguageHelper::SetLanguage("Arabic"));
    Boot();
    EXPECT_EQ(tip->text, "tip");
    EXPECT_EQ(tip->alignment, engine::TextAnchor::MiddleRight);
}

// Each frame the bar moves by the frame's share of the remaining way, and only within 0.01
// of the target does it snap there.
TEST_F(AsyncLoadSceneTest, TheBarApproachesTheProgressAndSnapsOnlyWhenClose) {
    Boot();
    float value = overlay->loadingValue;
    int snaps = 0;
    for (int frame = 0; frame < 600 && overlay->isLoading; ++frame) {
        const float before = value;
        Frames(1);
        // The scene change destroys the overlay, which empties the Ref.
        if (!overlay) break;
        value = overlay->loadingValue;
        const float target = overlay->targetValue;
        // At a speed of 1, going from 0.2 to a target of 0.9 would give 0.2 + 0.7 / 60, about
        // 0.212.
        const float eased = before + (target - before) * static_cast<float>(kFrame) * overlay->loadingSpeed;
        // A snap is a frame that had some way to go, ended on the target and would have eased to
        // within 0.01 of it.
        if (value == target && std::abs(eased - target) < 0.01f && before != target) {
            ++snaps;
            EXPECT_NEAR(fill->fillAmount, eased, 1e-5f);  // the bar shows the eased value of the snap frame
        } else if (before != target) {
            EXPECT_NEAR(value, eased, 1e-5f) << "frame " << frame;
            EXPECT_NEAR(fill->fillAmount, value, 1e-6f);
        }
        EXPECT_GE(value, before);
    }
    // The value may come to rest on a target only once, at the full bar.
    EXPECT_EQ(snaps, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_GE(fill->fillAmount, 0.99f);
}

TEST_F(AsyncLoadSceneTest, TheMapOpensHalfASecondAfterTheBarIsFull) {
    Boot();
    while (overlay && overlay->isLoading) Frames(1);
    ASSERT_TRUE(overlay);
    EXPECT_FLOAT_EQ(overlay->loadingValue, 1.0f);
    EXPECT_FALSE(overlay->operation->allowSceneActivation);
    // This is 27 frames, short of the half second; the 6 that follow make 33, or 0.55 s.
    Seconds(0.45);
    EXPECT_EQ(world.scenes().activeScene(), "MyTrivia");
    Seconds(0.1);
    EXPECT_EQ(world.scenes().activeScene(), "MyGalaxy");
}

}  // namespace
