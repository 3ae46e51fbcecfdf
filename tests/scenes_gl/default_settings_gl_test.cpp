// The game as a player meets it with nothing set, in the window, pressed with the mouse
// through SDL: the Milky Way's last body unlocks by the stand-in video on the first press,
// and the way on leads into Andromeda. The frames are saved for people to see.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "core/game_data.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/png_writer.h"
#include "engine/ui/rect_transform.h"
#include "tests/scenes_gl/scene_gl_fixture.h"
#include "tests/support/galaxy_one_complete.h"

namespace {

constexpr const char* kNeptune = "Canvas/BottomContainer/Face/ShopList/Content/Item_8";

class DefaultSettingsGlTest : public SceneGlFixture {
protected:
    // A left click at the control's centre, as the desktop's mouse sends it.
    void Press(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        ASSERT_NE(object, nullptr) << path;
        const engine::vec2 at = object->GetComponent<engine::RectTransform>()->ScreenRect().center();
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(static_cast<float>(kHeight) - at.y);
            SDL_PushEvent(&event);
            Frames(2);
        }
    }
    void Save(const char* name) {
        const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/" + name;
        EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
    }
};

}  // namespace

TEST_F(DefaultSettingsGlTest, TheLastBodyUnlocksByTheStandInVideoAndTheWayLeadsIntoAndromeda) {
    Boot(1, "MyGame", [] {
        for (const auto& [key, value] : GalaxyOneCompleteStore(60)) engine::PlayerPrefs::Backend()->Set(key, value);
        engine::PlayerPrefs::DeleteKey("1_GALAXY_LAST_PLANET_LOCKED");
        engine::PlayerPrefs::DeleteKey("PREF_DEMO_VIDEOS");
    });
    world.clock().SetTimeScale(1.0f);
    Press(std::string(kNeptune) + "/AdsLockBtn");
    ASSERT_NE(world.Find("DemoVideoOverlay"), nullptr) << "the first press plays the video";
    EXPECT_GT(TextPixels(TextAt("DemoVideoOverlay/CountdownText")), 50);
    Save("default_settings_video.png");
    Frames(340);  // the five-second countdown, on the real clock
    Press("DemoVideoOverlay/CloseBtn");
    Frames(60);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1_GALAXY_LAST_PLANET_LOCKED"), 1);

    Press("Canvas/BottomContainer/Face/XMaxBtn");
    for (int i = 0; i < 4; ++i) Press(kNeptune);
    Frames(240);
    Press("Canvas/BottomContainer/Face/ShopList/Content/NextGalaxyView/NextBtn");
    Frames(180);
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 2);
    EXPECT_EQ(world.scenes().activeScene(), "MyGame");
    EXPECT_EQ(TextAt("Canvas/BottomContainer/Face/ShopList/Content/Item_0/NameText").text, "Twin Suns");
    Save("default_settings_andromeda.png");
}

TEST_F(DefaultSettingsGlTest, WithVideosSwitchedOffTheUnlockSaysSoOverTheGame) {
    Boot(1, "MyGame", [] {
        for (const auto& [key, value] : GalaxyOneCompleteStore(60)) engine::PlayerPrefs::Backend()->Set(key, value);
        engine::PlayerPrefs::DeleteKey("1_GALAXY_LAST_PLANET_LOCKED");
        engine::PlayerPrefs::SetString("PREF_DEMO_VIDEOS", "off");
    });
    world.clock().SetTimeScale(1.0f);
    Press(std::string(kNeptune) + "/AdsLockBtn");
    EXPECT_EQ(world.Find("DemoVideoOverlay"), nullptr);
    Frames(70);  // the tip has faded in
    EXPECT_GT(TextPixels(TextAt("VideoOffTip/Bg/TipText")), 200);
    Save("videos_off_tip.png");
}

// The switch of the stand-in videos sits in the settings with the others, on and clear of the
// close button; turning it off is stored.
TEST_F(DefaultSettingsGlTest, TheSettingsHoldTheVideoSwitchOnByDefault) {
    Boot(1, "MyGalaxy");
    world.clock().SetTimeScale(1.0f);
    Press("Canvas/GalaxyView/SystemBox/SettingBtn");
    Frames(30);
    const std::string panel = "Canvas/SettingView/SettingPanel";
    EXPECT_FALSE(world.FindIncludingInactive(panel + "/VideosBtn/Switch/CloseMark")->activeSelf());
    EXPECT_GT(TextPixels(TextAt(panel + "/VideosBtn/NameText")), 50);
    const auto rectOf = [this](const std::string& path) {
        return world.Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    EXPECT_LT(rectOf(panel + "/CloseBtn").max.y, rectOf(panel + "/VideosBtn").min.y);
    Save("settings.png");
    Press(panel + "/VideosBtn");
    EXPECT_EQ(engine::PlayerPrefs::GetString("PREF_DEMO_VIDEOS"), "off");
    EXPECT_TRUE(world.Find(panel + "/VideosBtn/Switch/CloseMark")->activeSelf());
}
