// The HUD and the settings screen drawn in Japanese and in Arabic: each text region really shows
// its text (drawing it changes the pixels of its rect), and the frames are saved next to the
// test for people to see.
#include <gtest/gtest.h>

#include <string>

#include "app/my_language_helper.h"
#include "engine/platform/sdl/png_writer.h"
#include "engine/scene/world.h"
#include "services/setting_view.h"
#include "tests/scenes_gl/scene_gl_fixture.h"

namespace {

struct LanguageCase {
    int index;
    const char* name;
    const char* planetList;  // the list's title in that language
};

class HudTextGlTest : public SceneGlFixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override { Boot(GetParam().index); }
};

TEST_P(HudTextGlTest, EveryTextOfTheHudIsDrawnInTheLanguage) {
    EXPECT_EQ(TextAt("Canvas/BottomContainer/Face/Title").text, GetParam().planetList);
    for (const char* path : {"Canvas/BottomContainer/Face/Title", "Canvas/BottomContainer/Face/ShopList/Content/Item_0/NameText",
                             "Canvas/MainView/AutoTouchBar/Text", "Canvas/MainView/BonusBarBtn/Text"}) {
        engine::Text& text = TextAt(path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/hud_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

TEST_P(HudTextGlTest, TheSettingsScreenShowsItsTextsAndEveryLanguageByItsOwnName) {
    engine::GameObject* object = world.Instantiate(SettingView::TemplatePath, &world.Find("Canvas")->transform());
    ASSERT_NE(object, nullptr);
    SettingView& view = *object->GetComponent<SettingView>();
    view.OnEnter();
    Settle();
    for (const char* path : {"TitleText", "MusicBtn/NameText", "ShockBtn/NameText", "LanguageBtn/NameText"}) {
        engine::Text& text = TextAt(std::string("Canvas/SettingView/SettingPanel/") + path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/settings_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
    view.OpenLanguageBtnClick();
    for (int type = 1; type <= SettingView::LanguageCount; ++type) {
        engine::Text& text = TextAt("Canvas/SettingView/LanguagePanel/Language_" + std::to_string(type) + "/NameText");
        EXPECT_GT(TextPixels(text), 40) << text.text << " is blank";
    }
    const std::string languages = std::string(ORRERY_SCREENSHOT_DIR) + "/languages_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(languages, kWidth, kHeight, Draw())) << languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, HudTextGlTest,
                         ::testing::Values(LanguageCase{7, "Japanese", "惑星"}, LanguageCase{9, "Arabic", "الكواكب"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
