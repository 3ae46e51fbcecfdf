// The HUD and the settings screen drawn in Japanese and in Arabic: each text region really shows
// its text (drawing it changes the pixels of its rect), and the frames are saved next to the
// test for people to see.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/base_context.h"
#include "app/my_language_helper.h"
#include "engine/app/application.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/sdl/png_writer.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/main_canvas_controller.h"
#include "rewards/achievement_data.h"
#include "rewards/gift_meteor_view.h"
#include "scenes/game_registry.h"
#include "services/setting_view.h"

namespace {

// Draws the game in a real window once for each language and measures whether a text is visible by
// comparing a frame that has it with one where it is transparent. SetUp loads the scene on an
// in-memory preference store and leaves the clock stopped, because TextPixels counts every changed
// pixel in the rect, whatever moved it. Tests that open another screen let the clock run for its
// opening, then stop it again before they measure. Draw runs one frame before reading it back, so
// a color changed just before the call is in the picture it returns.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct LanguageCase {
    int index;
    // Ends both the test's name and the saved pictures' names, so it must be unique among the
    // cases and, by gtest's rule, hold only letters, digits and underscores.
    const char* name;
    const char* planetList;  // the list's title in that language
};

class HudTextGlTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        // The memory store has to be in place before the settings below are written, and the
        // language has to be chosen before the scene loads its texts.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        engine::PlayerPrefs::SetInt(MyLanguageHelper::PREF_LANGUAGE_INDEX, GetParam().index);
        ASSERT_TRUE(MyLanguageHelper::SetLanguage(MyLanguageHelper::LanguageName(GetParam().index)));
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        // A skip here returns from SetUp and gtest then leaves out the test body, so no test uses
        // the application while it is still null. TearDown still runs.
        if (!backend.Open(world)) GTEST_SKIP() << "no display: " << backend.error();
        application = std::make_unique<engine::Application>(world, backend);
        RegisterGame(world);
        world.scenes().LoadSceneImmediately("MyGame");
        Frames(30);
        // The sky holds still, so only a text can change its pixels.
        world.clock().SetTimeScale(0.0f);
        Frames(2);
    }
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }

    // The step is fixed rather than measured, so 30 frames are half a second of game time on a
    // slow machine too, as long as the time scale is 1.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(1.0 / 60.0);
    }
    std::vector<std::uint8_t> Draw() {
        Frames(1);
        return engine::ReadBackBuffer(kWidth, kHeight);
    }
    // The path must name an object that carries a Text. EXPECT is used because gtest's ASSERT
    // cannot stand in a function that returns a value.
    engine::Text& TextAt(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<engine::Text>();
    }
    // Pixels of the text's (or picture's) rect that drawing it changes.
    int TextPixels(engine::Graphic& text) {
        const std::vector<std::uint8_t> shown = Draw();
        const engine::vec4 color = text.color;
        // Only the alpha changes, so the object stays active and its layout is left alone. The
        // saved color goes back after the second frame, or later frames and saved pictures would
        // lack the text.
        text.color.a = 0.0f;
        const std::vector<std::uint8_t> hidden = Draw();
        text.color = color;
        const engine::UiRect rect = text.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        int changed = 0;
        // The rect is cut to the window to keep the indexes inside the frame: a text partly
        // outside counts only its visible part, and one wholly outside gives 0.
        for (int y = std::max(0, static_cast<int>(rect.min.y)); y < std::min(kHeight, static_cast<int>(rect.max.y)); ++y) {
            // Screen y grows upward while the frame's first row is the top one, so y 0 reads row
            // 959 and y 959 reads row 0.
            const auto row = static_cast<size_t>(kHeight - 1 - y);
            for (int x = std::max(0, static_cast<int>(rect.min.x)); x < std::min(kWidth, static_cast<int>(rect.max.x)); ++x) {
                const size_t at = (row * kWidth + static_cast<size_t>(x)) * 4;
                int difference = 0;
                for (size_t c = 0; c < 3; ++c) difference += std::abs(shown[at + c] - hidden[at + c]);
                // The differences of red, green and blue are summed: 20 in each makes 60 and is
                // not counted, 21 in each makes 63 and is.
                if (difference > 60) ++changed;
            }
        }
        return changed;
    }

    engine::World world;
    engine::SdlBackend backend{kWidth, kHeight};
    // Declared last so that it is destroyed first, while the world and the backend it was built on
    // still exist.
    std::unique_ptr<engine::Application> application;
};

TEST_P(HudTextGlTest, EveryTextOfTheHudIsDrawnInTheLanguage) {
    // The exact title proves that the language was applied. The pixel counts below would pass for
    // a text in the wrong language.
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
    // The view is made under the Canvas and entered by hand, without going through the HUD's
    // buttons.
    engine::GameObject* object = world.Instantiate(SettingView::TemplatePath, &world.Find("Canvas")->transform());
    ASSERT_NE(object, nullptr);
    SettingView& view = *object->GetComponent<SettingView>();
    SettingViewContext context;
    view.OnEnter(context);
    world.clock().SetTimeScale(1.0f);
    Frames(30);
    world.clock().SetTimeScale(0.0f);
    for (const char* path : {"TitleText", "MusicBtn/NameText", "ShockBtn/NameText", "LanguageBtn/NameText"}) {
        engine::Text& text = TextAt(std::string("Canvas/SettingView/SettingPanel/") + path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/settings_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
    // The clock stays stopped from here, so the language panel has to show its names in the frames
    // that Draw itself runs.
    view.OpenLanguageBtnClick();
    // The rows are named from Language_1 up to and including LanguageCount, hence the start at 1.
    for (int type = 1; type <= SettingView::LanguageCount; ++type) {
        engine::Text& text = TextAt("Canvas/SettingView/LanguagePanel/Language_" + std::to_string(type) + "/NameText");
        EXPECT_GT(TextPixels(text), 40) << text.text << " is blank";
    }
    const std::string languages = std::string(ORRERY_SCREENSHOT_DIR) + "/languages_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(languages, kWidth, kHeight, Draw())) << languages;
}

TEST_P(HudTextGlTest, TheAchievementScreenShowsEachCellsPictureTextsAndClaim) {
    // One claimable, one at its last level (claimed by video) and one finished.
    AchDictionary& records = AchievementData::GetInstance().allAchDic;
    // All four fields are written for each record, so nothing set earlier in the shared
    // AchievementData shows through. A finished record never gets isGet, however high its
    // progress: Venus has isGet false and isMaxLevel true.
    for (auto [key, level, progress, finished] : {std::tuple{"Sun", 1, 1, false}, std::tuple{"Mercury", 5, 0, false},
                                                  std::tuple{"Venus", 5, 2, true}}) {
        AchData& record = *records.Find(key);
        record.level = level;
        record.progressNumber = progress;
        record.isGet = progress >= record.targetNumber && !finished;
        record.isMaxLevel = finished;
    }
    world.Find("Canvas")->GetComponent<MainCanvasController>()->ClickShowAchievementView();
    world.clock().SetTimeScale(1.0f);
    Frames(30);
    world.clock().SetTimeScale(0.0f);
    const std::string cells = "Canvas/AchievementView/Panel/Face/AchievementList/Content/";
    for (const char* path : {"Item_Sun/NameText", "Item_Sun/LvText", "Item_Sun/IntroText", "Item_Sun/DiamondText",
                             "Item_Sun/ClaimBtn/NoAds/Text", "Item_Mercury/ClaimBtn/Ads/Text", "Item_Venus/FinishText",
                             "Item_Earth/NameText"}) {
        engine::Text& text = TextAt(cells + path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    // TextPixels takes any Graphic, so the picture is measured the same way, with a higher bar of
    // 400 pixels.
    engine::Image& picture = *world.Find(cells + "Item_Earth/Icon")->GetComponent<engine::Image>();
    EXPECT_GT(TextPixels(picture), 400) << "the Earth's picture is blank";
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/achievements_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

TEST_P(HudTextGlTest, TheMeteorGiftShowsItsAmountAndButtons) {
    engine::GameObject* gift = world.Instantiate(GiftMeteorView::TemplatePath, &world.Find("Canvas")->transform());
    ASSERT_NE(gift, nullptr);
    // The type is set before the clock runs, so the 45 frames, three quarters of a second, play
    // with the amount already chosen.
    gift->GetComponent<GiftMeteorView>()->SetType(0);
    world.clock().SetTimeScale(1.0f);
    Frames(45);
    world.clock().SetTimeScale(0.0f);
    for (const char* path : {"Title", "BonusNumText", "AdsBtn/MultiText", "CloseBtn/Text"}) {
        engine::Text& text = TextAt(std::string("Canvas/GiftMeteorView/Panel/Face/") + path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/meteor_gift_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

// Every TEST_P above runs once per case, and the last argument replaces gtest's numbering with the
// case's name, so a test ends in /Japanese or /Arabic instead of /0 or /1.
INSTANTIATE_TEST_SUITE_P(Languages, HudTextGlTest,
                         ::testing::Values(LanguageCase{7, "Japanese", "惑星"}, LanguageCase{9, "Arabic", "الكواكب"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
