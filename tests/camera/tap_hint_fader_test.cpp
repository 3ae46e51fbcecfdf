/*
 * Checks that a tap hint fades away once enough taps have been made, and that this is remembered
 * in the preferences. The scene holds a plate with a caption and the fader, with a touch manager
 * to turn simulated touches into taps. Results are read from the alpha of both graphics and from
 * the stored flag.
 */
#include "camera/tap_hint_fader.h"

#include <gtest/gtest.h>

#include "app/ui_factory.h"
#include "camera/global_touch_manager.h"
#include "camera_test_world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

class TapHintFaderTest : public CameraWorldTest {
protected:
    // Called by each test and not by the constructor, so that a test can write the stored flag
    // before the fader starts.
    void BuildScene() {
        BuildComponent<GlobalTouchManager>("TouchManager");
        engine::GameObject& canvas = UiFactory::CreateCanvas(world);
        engine::GameObject& hint = UiFactory::CreateAnchored(canvas, "AutoTouchBar", {0.5f, 0.0f}, {0.0f, 700.0f},
                                                             {560.0f, 60.0f});
        // Plate and caption begin with different alphas, 0.7 and 0.8, and both have to reach zero.
        plate = &UiFactory::AddImage(hint, engine::vec4(0.0f, 0.0f, 0.0f, 0.7f));
        plate->raycastTarget = false;
        engine::GameObject& caption = UiFactory::CreateAnchored(hint, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 60.0f});
        text = &UiFactory::AddText(caption, "Tap the sky", 28, engine::vec4(1.0f, 1.0f, 1.0f, 0.8f));
        fader = &BuildComponent<TapHintFader>("Fader", [&hint](TapHintFader& f) { f.hint = &hint; });
        Frames(1);
    }

    engine::Image* plate = nullptr;
    engine::Text* text = nullptr;
    TapHintFader* fader = nullptr;
};

TEST_F(TapHintFaderTest, FadesOutAfterTheFirstFewTapsAndStaysGoneOnLaterRuns) {
    BuildScene();
    // Counting from 1 makes one tap fewer than the number needed.
    for (int i = 1; i < TapHintFader::kTapsToLearn; ++i) Tap(OnView());
    // The wait gives a fade that started too early time to show in the alpha.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(text->color.a, 0.8f);  // still there before the last of the first taps
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TapHintFader::PREF_TAP_HINT_DONE, 0), 0);
    Tap(OnView());
    // The extra tenth of a second covers the frame steps around the end of the fade.
    Seconds(TapHintFader::kFadeSeconds + 0.1);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_FLOAT_EQ(plate->color.a, 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TapHintFader::PREF_TAP_HINT_DONE, 0), 1);
    // Shown and hidden again (as around auto-tap), it stays clear.
    plate->gameObject().SetActive(false);
    Frames(1);
    plate->gameObject().SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
}

TEST_F(TapHintFaderTest, ALaterRunStartsWithoutTheHint) {
    // The flag must be stored before the scene is built, as it stands for an earlier run.
    engine::PlayerPrefs::SetInt(TapHintFader::PREF_TAP_HINT_DONE, 1);
    BuildScene();
    Frames(1);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_FLOAT_EQ(plate->color.a, 0.0f);
}

}  // namespace
