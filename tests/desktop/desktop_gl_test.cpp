// The desktop's keys in a real window (under Xvfb): the key list, the stats overlay and the
// screenshot notice, with pictures of the first two saved for people to look at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/platform/sdl/backend_overlay.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/key_list_view.h"
#include "scenes/game_registry.h"
#include "tests/engine/prefs/temp_dir.h"

namespace {

// The window's size in pixels, which Pixel also needs to find a point in the frame it reads back.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Runs the whole game in a window for each test. Tests queue key events, let the application run
// for a while, then look objects up by their path in the world or read pixels from the drawn
// frame.
class DesktopGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // Screenshots taken with the key land in this temporary folder, so the user's own pictures
        // stay untouched.
        setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
        RegisterGame(world);
        // With no frame cap and no vsync, frames are not held to a display's refresh rate.
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        // A skip here returns from SetUp before the application exists. TearDown still runs, and
        // resetting the empty pointer there does nothing.
        if (!backend.Open(world)) GTEST_SKIP() << "no display: " << backend.error();
        application = std::make_unique<engine::Application>(world, backend);
        world.scenes().LoadSceneImmediately("MyGame");
        Seconds(2.0);
    }
    void TearDown() override {
        // The application was built on the world and the backend, so it goes before them.
        application.reset();
        unsetenv("XDG_PICTURES_DIR");
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    void Seconds(double seconds) { application->Run({.seconds = seconds, .frames = {}}); }
    void Press(SDL_Keycode code) {
        // Both events only wait in SDL's queue until the application next runs, so a Press has no
        // effect until Seconds or Run follows.
        for (Uint32 type : {Uint32{SDL_KEYDOWN}, Uint32{SDL_KEYUP}}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = code;
            SDL_PushEvent(&event);
        }
    }
    // The pixel at a screen point (origin bottom-left) of the frame just drawn.
    engine::vec4 Pixel(engine::vec2 point) {
        const auto pixels = engine::ReadBackBuffer(kWidth, kHeight);
        const int x = static_cast<int>(point.x);
        // Rows are counted from the top in the buffer but from the bottom on screen: y = 480
        // becomes row 479.
        const int row = kHeight - 1 - static_cast<int>(point.y);
        // Four bytes make a pixel: for the point (20, 480) this is (479 x 540 + 20) x 4 = 1034720.
        const size_t at = (static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4;
        return engine::vec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]) / 255.0f;
    }
    static std::filesystem::path Shot(const char* name) { return std::filesystem::path(ORRERY_SHOTS_DIR) / name; }

    engine::testing::TempDir pictures;
    engine::World world;
    engine::SdlBackend backend{kWidth, kHeight};
    // Declared last so that it is also destroyed first if TearDown has not released it.
    std::unique_ptr<engine::Application> application;
};

TEST_F(DesktopGlTest, FOneShowsTheKeyListOverADimmedScreen) {
    const engine::vec2 corner(6.0f, kHeight * 0.5f);  // beside the panel, under the dim
    const float before = glm::length(engine::vec3(Pixel(corner)));
    Press(SDLK_F1);
    Seconds(0.8);
    engine::GameObject* list = world.Find(std::string(KeyListView::kName) + "/Panel");
    ASSERT_NE(list, nullptr);
    const engine::UiRect panel = list->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GT(panel.size().y, 300.0f);
    const engine::vec4 face = Pixel({panel.min.x + 30.0f, panel.center().y});
    EXPECT_GT(face.b, face.r);  // the navy panel
    EXPECT_LE(glm::length(engine::vec3(Pixel(corner))), before * 0.5f + 0.02f);
    EXPECT_TRUE(backend.CaptureScreenshot(Shot("key_list.png")));
    Press(SDLK_ESCAPE);
    Seconds(0.3);
    EXPECT_EQ(world.Find(std::string(KeyListView::kName)), nullptr);
}

TEST_F(DesktopGlTest, FThreeShowsFramesPerSecondFrameTimesAndTriangles) {
    Press(SDLK_F3);
    Seconds(1.2);
    ASSERT_TRUE(backend.overlay().statsShown());
    engine::GameObject* stats = world.Find("BackendOverlay/Stats/Text");
    ASSERT_NE(stats, nullptr);
    const std::string line = stats->GetComponent<engine::Text>()->text;
    EXPECT_NE(line.find(" fps "), std::string::npos) << line;
    EXPECT_NE(line.find(" ms median "), std::string::npos) << line;
    EXPECT_NE(line.find(" triangles"), std::string::npos) << line;
    // The two leading spaces make this match a count of exactly zero, and not the end of a number
    // such as 120.
    EXPECT_EQ(line.find("  0 triangles"), std::string::npos) << line;  // the scene was drawn
    EXPECT_TRUE(backend.CaptureScreenshot(Shot("f3_overlay.png")));
    Press(SDLK_F3);
    Seconds(0.2);
    EXPECT_FALSE(world.Find("BackendOverlay/Stats"));
}

TEST_F(DesktopGlTest, FElevenTogglesFullscreenAndTheLayoutFollows) {
    Press(SDLK_F11);
    Seconds(0.5);
    EXPECT_TRUE(backend.fullscreen());
    EXPECT_EQ(world.screen().width(), 1280);  // the whole Xvfb screen
    EXPECT_EQ(world.screen().height(), 1024);
    // The canvas rectangle has to be read after the frames above, once the layout has taken in the
    // new screen size.
    const engine::UiRect hud = world.Find("Canvas")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(hud.size().y, 1024.0f, 0.5f);
    EXPECT_LT(hud.size().x, 1280.0f);  // a landscape screen: the HUD keeps its portrait column
    Press(SDLK_F11);
    Seconds(0.5);
    EXPECT_FALSE(backend.fullscreen());
    EXPECT_EQ(world.screen().width(), kWidth);
    EXPECT_EQ(world.screen().height(), kHeight);
}

TEST_F(DesktopGlTest, FTwelveSavesIntoThePicturesFolderAndSaysWhereForTwoSeconds) {
    Press(SDLK_F12);
    std::vector<std::filesystem::path> saved;
    // A frame or two (slow builds take long to write the file), then the notice's first frame.
    for (int frame = 0; frame < 10 && saved.empty(); ++frame) {
        // Frames are run singly so that the loop stops as soon as the file appears and the
        // notice's two seconds are hardly used up. Ten frames without a file end the wait, and the
        // size check below then fails.
        application->Run({.seconds = {}, .frames = 1});
        for (const auto& entry : std::filesystem::directory_iterator(pictures.path())) saved.push_back(entry.path());
    }
    application->Run({.seconds = {}, .frames = 1});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    // The minimum size rules out a file that was created but left empty.
    EXPECT_GT(std::filesystem::file_size(saved[0]), 10000u);
    engine::GameObject* notice = world.Find("BackendOverlay/Notice/Text");
    ASSERT_NE(notice, nullptr);
    // The notice gives the full path, not just the file name, so it must equal the path found in
    // the folder.
    EXPECT_EQ(notice->GetComponent<engine::Text>()->text, saved[0].string());
    // This picture goes to the shots folder, not the pictures folder, through a direct call
    // instead of the key.
    EXPECT_TRUE(backend.CaptureScreenshot(Shot("screenshot_notice.png")));
    // Two seconds on, and a frame to draw without it.
    Seconds(engine::BackendOverlay::kNoticeSeconds + 0.3);
    // The notice object is gone once its time is up, not merely invisible.
    EXPECT_EQ(world.Find("BackendOverlay/Notice"), nullptr);
}

}  // namespace
