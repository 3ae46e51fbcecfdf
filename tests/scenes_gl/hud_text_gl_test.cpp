// The HUD and the settings screen drawn in Japanese and in Arabic: each text region really shows
// its text (drawing it changes the pixels of its rect), and the frames are saved next to the
// test for people to see.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/base_context.h"
#include "app/my_language_helper.h"
#include "engine/platform/png_writer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/main_canvas_controller.h"
#include "rewards/achievement_data.h"
#include "rewards/gift_meteor_view.h"
#include "services/setting_view.h"
#include "tests/scenes_gl/scene_gl_fixture.h"

namespace {

// Boots the game scene once per language, opens one screen at a time and proves that its texts
// reach the frame. A case's index goes to the fixture's Boot, its planet list title is compared
// with the HUD's, and its name ends up in the picture files and test names. The checks share one
// pattern: bring the screen up, let it settle, then redraw with one text made transparent and
// count the pixels that change. That count relies on the clock being stopped, as Boot and Settle
// leave it, so a test that opens something with an animation has to settle before measuring.
struct LanguageCase {
    int index;
    const char* name;
    const char* planetList;  // the list's title in that language
};

class HudTextGlTest : public SceneGlFixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // Booting here rather than in the test body means that a skip for lack of a display, or a
    // failed assertion in Boot, keeps the body from running.
    void SetUp() override { Boot(GetParam().index); }
};

TEST_P(HudTextGlTest, EveryTextOfTheHudIsDrawnInTheLanguage) {
    // The pixel counts below would pass in any language; this comparison is what ties the HUD to
    // the chosen one.
    EXPECT_EQ(TextAt("Canvas/BottomContainer/Face/Title").text, GetParam().planetList);
    for (const char* path : {"Canvas/BottomContainer/Face/Title", "Canvas/BottomContainer/Face/ShopList/Content/Item_0/NameText",
                             "Canvas/MainView/AutoTouchBar/Text", "Canvas/MainView/BonusBarBtn/Text"}) {
        engine::Text& text = TextAt(path);
        // More than 40 pixels must change by over 60, summed over red, green and blue, so a few
        // stray pixels don't count as a text.
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/hud_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

TEST_P(HudTextGlTest, TheSettingsScreenShowsItsTextsAndEveryLanguageByItsOwnName) {
    engine::GameObject* object = world.Instantiate(SettingView::TemplatePath, &world.Find("Canvas")->transform());
    ASSERT_NE(object, nullptr);
    SettingView& view = *object->GetComponent<SettingView>();
    SettingViewContext context;
    // The screen is instantiated directly, so the test itself has to call OnEnter before its texts
    // are looked at.
    view.OnEnter(context);
    Settle();
    for (const char* path : {"TitleText", "MusicBtn/NameText", "ShockBtn/NameText", "LanguageBtn/NameText", "VersionText"}) {
        engine::Text& text = TextAt(std::string("Canvas/SettingView/SettingPanel/") + path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/settings_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
    view.OpenLanguageBtnClick();
    // Language numbers start at 1 and include LanguageCount itself, matching the Language_1,
    // Language_2 names of the rows.
    for (int type = 1; type <= SettingView::LanguageCount; ++type) {
        engine::Text& text = TextAt("Canvas/SettingView/LanguagePanel/Language_" + std::to_string(type) + "/NameText");
        EXPECT_GT(TextPixels(text), 40) << text.text << " is blank";
    }
    const std::string languages = std::string(ORRERY_SCREENSHOT_DIR) + "/languages_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(languages, kWidth, kHeight, Draw())) << languages;
}

TEST_P(HudTextGlTest, TheAchievementScreenShowsEachCellsPictureTextsAndClaim) {
    // One claimable, one at its last level (claimed by video) and one finished; level 0 stands
    // for the record's last.
    AchDictionary& records = AchievementData::GetInstance().allAchDic;
    // The records are changed before the screen is opened below. Mercury and Venus pass level 0,
    // so line up with their own maxLevel, while Sun is put at level 1.
    for (auto [key, level, progress, finished] : {std::tuple{"Sun", 1, 1, false}, std::tuple{"Mercury", 0, 0, false},
                                                  std::tuple{"Venus", 0, 2, true}}) {
        AchData& record = *records.Find(key);
        record.level = level > 0 ? level : record.maxLevel;
        record.progressNumber = progress;
        // A finished record is not claimable whatever its progress: Venus has progress 2, but
        // finished makes isGet false.
        record.isGet = progress >= record.targetNumber && !finished;
        record.isMaxLevel = finished;
    }
    world.Find("Canvas")->GetComponent<MainCanvasController>()->ClickShowAchievementView();
    Settle();
    const std::string cells = "Canvas/AchievementView/Panel/Face/AchievementList/Content/";
    for (const char* path : {"Item_Sun/NameText", "Item_Sun/LvText", "Item_Sun/IntroText", "Item_Sun/DiamondText",
                             "Item_Sun/ClaimBtn/NoAds/Text", "Item_Mercury/ClaimBtn/Ads/Text", "Item_Venus/FinishText",
                             "Item_Earth/NameText"}) {
        engine::Text& text = TextAt(cells + path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    // TextPixels takes any Graphic, so the same redraw works for a picture; the bar is 400 pixels
    // here, against 40 for a text.
    engine::Image& picture = *world.Find(cells + "Item_Earth/Icon")->GetComponent<engine::Image>();
    EXPECT_GT(TextPixels(picture), 400) << "the Earth's picture is blank";
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/achievements_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

TEST_P(HudTextGlTest, TheMeteorGiftShowsItsAmountAndButtons) {
    engine::GameObject* gift = world.Instantiate(GiftMeteorView::TemplatePath, &world.Find("Canvas")->transform());
    ASSERT_NE(gift, nullptr);
    gift->GetComponent<GiftMeteorView>()->SetType(0);
    Settle();
    // The second call doubles the running time to 60 frames before the clock is held and the texts
    // are measured.
    Settle();
    for (const char* path : {"Title", "BonusNumText", "AdsBtn/MultiText", "CloseBtn/Text"}) {
        engine::Text& text = TextAt(std::string("Canvas/GiftMeteorView/Panel/Face/") + path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/meteor_gift_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

// The names become part of the test names, where gtest accepts ASCII letters, digits and
// underscores, and they must differ so that neither language overwrites the other's pictures.
INSTANTIATE_TEST_SUITE_P(Languages, HudTextGlTest,
                         ::testing::Values(LanguageCase{7, "Japanese", "惑星"}, LanguageCase{9, "Arabic", "الكواكب"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
