// The check-in calendar and the main wheel drawn over the HUD: their texts show (in English and
// in Japanese), the wheel's face turns as one as it spins (its labels drawn turned), and the
// frames are saved next to the test for people to see.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/platform/png_writer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/main_canvas_controller.h"
#include "rewards/gift_wheel_view.h"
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
    // Whether drawing `picture` changes the pixel at a point given in its own upright rect (from
    // its centre, reference pixels), turned as the picture is.
    bool DrawsAt(engine::Image& picture, engine::vec2 local) {
        const engine::TurnedRect frame = picture.gameObject().GetComponent<engine::RectTransform>()->ScreenFrame();
        const float scale = frame.upright.size().x / picture.gameObject().GetComponent<engine::RectTransform>()->LocalRect().size().x;
        const engine::vec2 at = frame.Turn(frame.upright.center() + local * scale);
        const auto x = static_cast<size_t>(at.x), row = static_cast<size_t>(kHeight - 1 - static_cast<int>(at.y));
        const size_t index = (row * kWidth + x) * 4;
        const std::vector<std::uint8_t> shown = Draw();
        const engine::vec4 color = picture.color;
        picture.color.a = 0.0f;
        const std::vector<std::uint8_t> hidden = Draw();
        picture.color = color;
        int difference = 0;
        for (size_t c = 0; c < 3; ++c) difference += std::abs(shown[index + c] - hidden[index + c]);
        return difference > 30;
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

TEST_F(DailyRewardsGlTest, TheWheelShowsItsPrizesAndItsFaceTurnsAsOne) {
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
    // A line between two sectors, drawn turned: a point along it, off its upright place.
    auto* divider = world.Find(face + "LotteryView/Wheel/Dividers/Divider0")->GetComponent<engine::Image>();
    const engine::vec2 alongLine{0.0f, 100.0f};
    EXPECT_TRUE(DrawsAt(*divider, alongLine));
    const engine::vec2 before = first->GetComponent<engine::RectTransform>()->ScreenRect().center();
    auto* wheel = world.Find("Canvas/WheelNormalView")->GetComponent<WheelNormalView>();
    wheel->LotteryBtnClick();
    world.clock().SetTimeScale(1.0f);
    Frames(40);
    world.clock().SetTimeScale(0.0f);
    const engine::vec2 after = first->GetComponent<engine::RectTransform>()->ScreenRect().center();
    EXPECT_GT(glm::length(after - before), 20.0f);
    // The label, its picture and its amount are turned with the wheel.
    const float turned = first->GetComponent<engine::RectTransform>()->ScreenFrame().degrees;
    EXPECT_NEAR(std::remainder(turned - wheel->WheelAngle(), 360.0f), 0.0f, 0.01f);
    EXPECT_GT(std::fabs(std::remainder(turned, 180.0f)), 5.0f);
    EXPECT_TRUE(DrawsAt(*divider, alongLine));
    EXPECT_GT(TextPixels(TextAt(face + "LotteryView/Wheel/Items/Diamond:5/PrizeName")), 40);
    const std::string out = std::string(ORRERY_SCREENSHOT_DIR) + "/lucky_wheel_turning.png";
    EXPECT_TRUE(engine::WritePng(out, kWidth, kHeight, Draw())) << out;
}


TEST_F(DailyRewardsGlTest, TheGiftWheelsShineIsDrawnTurningBehindItsBoard) {
    Boot(kEnglish);
    if (IsSkipped()) return;
    engine::GameObject* object = world.Instantiate(GiftWheelView::TemplatePath, &world.Find("Canvas")->transform());
    ASSERT_NE(object, nullptr);
    Settle();
    const std::string face = "Canvas/GiftWheelView/Panel/Face/LotteryView/";
    auto* shine = world.Find(face + "Shine")->GetComponent<engine::Image>();
    // Along one of its rays past the board's rim, where the ray is drawn only if the picture
    // turned with the shine.
    const float degrees = object->GetComponent<GiftWheelView>()->ShineAngle();
    EXPECT_GT(std::fabs(std::remainder(degrees, 45.0f)), 5.0f);
    EXPECT_TRUE(DrawsAt(*shine, {385.0f, 0.0f}));
    ExpectDrawn(face, {"StartBtn/Text", "Wheel/Items/0/PrizeName", "Wheel/Items/4/PrizeName"}, "gift_wheel.png");
}

}  // namespace
