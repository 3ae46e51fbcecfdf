// The level-up and welcome-back dialogs and the desktop's menu drawn over the HUD: their texts
// show, the dim darkens the game behind them, and the frames are saved next to the test for
// people to see.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/platform/png_writer.h"
#include "engine/scene/world.h"
#include "game/main_canvas_controller.h"
#include "tests/scenes_gl/scene_gl_fixture.h"

namespace {

constexpr int kEnglish = 1;

class DialogsGlTest : public SceneGlFixture {
protected:
    void SetUp() override { Boot(kEnglish); }

    MainCanvasController& Hud() { return *world.Find("Canvas")->GetComponent<MainCanvasController>(); }
    // The mean brightness of the frame's top rows, above any dialog's panel.
    static double TopBrightness(const std::vector<std::uint8_t>& frame) {
        double sum = 0.0;
        const size_t rows = 120;
        for (size_t at = (kHeight - rows) * kWidth * 4; at < frame.size(); at += 4) {
            sum += frame[at] + frame[at + 1] + frame[at + 2];
        }
        return sum / static_cast<double>(rows * kWidth);
    }
    void ExpectDrawn(const std::string& dialog, std::initializer_list<const char*> texts, const char* file) {
        for (const char* path : texts) {
            engine::Text& text = TextAt(dialog + "/Panel/Face/" + path);
            EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
        }
        const std::string out = std::string(ORRERY_SCREENSHOT_DIR) + "/" + file;
        EXPECT_TRUE(engine::WritePng(out, kWidth, kHeight, Draw())) << out;
    }
};

TEST_F(DialogsGlTest, TheLevelUpDialogShowsItsRewardOverADimmedHud) {
    const double before = TopBrightness(Draw());
    Hud().ShowLevelUpReady();
    Hud().ClickLevelUpBtn();
    Settle();
    EXPECT_LT(TopBrightness(Draw()), before * 0.7);
    ExpectDrawn("Canvas/LevelUpView", {"Title", "BonusNumText", "CollectBtn/Text", "AdsBtn/Text"}, "level_up_dialog.png");
}

TEST_F(DialogsGlTest, TheWelcomeBackDialogShowsTheAmountAndTheTimeAway) {
    Hud().ShowMoneyDialog(6000, 95);
    Settle();
    EXPECT_EQ(TextAt("Canvas/OfflineMoneyView/Panel/Face/AwayMinuteText").text, "01:35:00");
    ExpectDrawn("Canvas/OfflineMoneyView", {"Title", "TipText", "MoneyText", "AwayMinuteText", "CloseBtnCollect/Text",
                                     "GetAdsBtn/Text"},
                "welcome_back_dialog.png");
}

// Escape on the bare game screen: the small menu over the dimmed HUD, in the game's look.
TEST_F(DialogsGlTest, EscapeShowsTheMenuOverADimmedHud) {
    const double before = TopBrightness(Draw());
    world.input().PressKey(engine::Key::Escape);
    Frames(1);
    world.input().ReleaseKey(engine::Key::Escape);
    Settle();
    EXPECT_LT(TopBrightness(Draw()), before * 0.7);
    ExpectDrawn("GameMenuView", {"Title", "ResumeBtn/Text", "SettingsBtn/Text", "QuitBtn/Text"}, "game_menu.png");
}

}  // namespace
