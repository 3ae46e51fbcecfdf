// The check-in calendar and the main wheel drawn over the HUD: their texts show (in English and
// in Japanese), the wheel's sector labels go round as it turns, and the frames are saved next
// to the test for people to see.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/platform/sdl/png_writer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/main_canvas_controller.h"
#include "rewards/wheel_normal_view.h"
#include "tests/scenes_gl/scene_gl_fixture.h"

namespace {

constexpr int kEnglish = 1;
constexpr int kJapanese = 7;

class DailyRewardsGlTest : public SceneGlFixture {
protected:
    MainCanvasController& Hud() { return *world.Find("Canvas")->GetComponent<MainCanvasController>(); }
    void ExpectDrawn(const std::string& face, std::initializer_list<const char*> texts, const std::string& file) {
        for (const char* path : texts) {
            engine::Text& text = TextAt(face + path);
            EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
        }
        const std::string out = std::string(ORRERY_SCREENSHOT_DIR) + "/" + file;
        EXPECT_TRUE(engine::WritePng(out, kWidth, kHeight, Draw())) << out;
    }
};

class CalendarGlTest : public DailyRewardsGlTest, public ::testing::WithParamInterface<int> {};

TEST_P(CalendarGlTest, TheCalendarShowsItsSevenDaysTheBonusAndItsButtons) {
    showCheckIn = true;
    Boot(GetParam());
    if (IsSkipped()) return;
    Settle();
    ExpectDrawn("Canvas/CheckInView/Panel/Face/",
                {"Title", "Day1/DayText", "Day1/RewardText", "Day7/DayText", "Day7/RewardText", "DailyBonus/Label",
                 "DailyBonus/NumText", "CheckBtn/Text", "AdsBtn/Text"},
                GetParam() == kEnglish ? "check_in_calendar.png" : "check_in_calendar_japanese.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, CalendarGlTest, ::testing::Values(kEnglish, kJapanese));

TEST_F(DailyRewardsGlTest, TheWheelShowsItsPrizesAndTheyGoRoundAsItTurns) {
    Boot(kEnglish);
    if (IsSkipped()) return;
    Hud().ClickGiftWheelBtn();
    Settle();
    const std::string face = "Canvas/WheelNormalView/Panel/Face/";
    ExpectDrawn(face, {"Title", "LotteryView/LotteryBtn/Text", "LotteryView/Wheel/Items/Diamond:5/PrizeName",
                       "LotteryView/Wheel/Items/Diamond:100/PrizeName"},
                "lucky_wheel.png");
    engine::GameObject* first = world.Find(face + "LotteryView/Wheel/Items/Diamond:5");
    ASSERT_NE(first, nullptr);
    const engine::vec2 before = first->GetComponent<engine::RectTransform>()->ScreenRect().center();
    world.Find("Canvas/WheelNormalView")->GetComponent<WheelNormalView>()->LotteryBtnClick();
    world.clock().SetTimeScale(1.0f);
    Frames(40);
    world.clock().SetTimeScale(0.0f);
    const engine::vec2 after = first->GetComponent<engine::RectTransform>()->ScreenRect().center();
    EXPECT_GT(glm::length(after - before), 20.0f);
    EXPECT_GT(TextPixels(TextAt(face + "LotteryView/Wheel/Items/Diamond:5/PrizeName")), 40);
    const std::string out = std::string(ORRERY_SCREENSHOT_DIR) + "/lucky_wheel_turning.png";
    EXPECT_TRUE(engine::WritePng(out, kWidth, kHeight, Draw())) << out;
}

}  // namespace
