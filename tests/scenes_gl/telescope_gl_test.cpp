// The telescope view, an off-screen pointer and a ringed planet drawn for real: each feature
// shows on the screen (drawing it changes the pixels where it should be), and the frames are
// saved next to the test for people to see.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "camera/my_target_indicator.h"
#include "camera/overlook_cam_script.h"
#include "engine/app/application.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/main_canvas_controller.h"
#include "orbits/celestial_orbit.h"
#include "scenes/game_registry.h"
#include "scenes/generated_system.h"

#include <SDL.h>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Upper bounds are exclusive, and the default box is the whole window.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = kWidth, y1 = kHeight;  // screen pixels, origin bottom-left
};

class TelescopeGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An in-memory store keeps the test away from the player's saved preferences, and it must
        // be in place before the values below are written.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // The day's check-in is taken.
        engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31");
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        if (!backend.Open(world)) GTEST_SKIP() << "no display: " << backend.error();
        application = std::make_unique<engine::Application>(world, backend);
        RegisterGame(world);
    }
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }

    void Frames(int count) {
        // Each frame advances by a fixed sixtieth of a second whatever the real speed, so 60
        // frames are one second of game time even with the frame cap and vsync off.
        for (int i = 0; i < count; ++i) application->Frame(1.0 / 60.0);
    }
    // Runs one more frame before reading the pixels, so a change made just before the call is in
    // the picture. It also moves the game on by a step unless the clock is stopped.
    std::vector<std::uint8_t> Draw() {
        Frames(1);
        return engine::ReadBackBuffer(kWidth, kHeight);
    }
    // Pixels in the box that change when `toggle(false)` hides the feature.
    int FeaturePixels(const std::function<void(bool)>& toggle, PixelBox box = {}) {
        // Two frames are compared, one with the feature and one without, so anything else that
        // moves between them would be counted too. Callers therefore stop the clock first. The
        // feature is switched back on before counting, but it is not drawn again until the next
        // frame.
        const std::vector<std::uint8_t> shown = Draw();
        toggle(false);
        const std::vector<std::uint8_t> hidden = Draw();
        toggle(true);
        int changed = 0;
        for (int y = std::max(0, box.y0); y < std::min(kHeight, box.y1); ++y) {
            // The box counts y from the bottom while the buffer starts with the top row, so y = 0
            // reads row 959 and y = 959 reads row 0.
            const auto row = static_cast<size_t>(kHeight - 1 - y);
            for (int x = std::max(0, box.x0); x < std::min(kWidth, box.x1); ++x) {
                const size_t at = (row * kWidth + static_cast<size_t>(x)) * 4;
                int difference = 0;
                for (size_t c = 0; c < 3; ++c) difference += std::abs(shown[at + c] - hidden[at + c]);
                // The sum over red, green and blue has to pass 30, so a faint shift is ignored: 10
                // on each channel gives 30 and does not count, 11 on each gives 33 and does. Alpha
                // is left out.
                if (difference > 30) ++changed;
            }
        }
        return changed;
    }
    static PixelBox Around(engine::UiRect rect) {
        // The lower corner is cut down to a whole pixel and the upper one gets an extra pixel
        // because the box's end is exclusive. A rect from 10.4 to 20.6 becomes 10 to 21, which
        // still covers pixel 20.
        return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.max.x) + 1,
                static_cast<int>(rect.max.y) + 1};
    }
    void Save(const char* name) {
        const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
    }

    // The game with the star and four planets unlocked, seen through the telescope.
    OverlookCamScript& OpenTelescope() {
        world.scenes().LoadSceneImmediately("MyGame");
        Frames(5);
        // Child 0 is the star and is left as it is. For each of the next four, both the orbit
        // object and the body under it are switched on, since an active child under an inactive
        // parent still does not show.
        for (int index = 1; index <= 4; ++index) {
            engine::Transform* orbit = world.Find("MainContainer/Planets")->transform().GetChild(index);
            orbit->gameObject().SetActive(true);
            orbit->GetChild(0)->gameObject().SetActive(true);
        }
        world.Find("Canvas")->GetComponent<MainCanvasController>()->ClickUniverseBtn();
        // One second of game time passes with the clock still running, so the view can settle
        // before it is frozen.
        Frames(60);
        // Everything holds still, so only the feature under test can change pixels.
        world.clock().SetTimeScale(0.0f);
        Frames(2);
        return *world.Find("OverlookCamera")->GetComponent<OverlookCamScript>();
    }

    engine::World world;
    engine::SdlBackend backend{kWidth, kHeight};
    std::unique_ptr<engine::Application> application;
};

TEST_F(TelescopeGlTest, TheTelescopeShowsTheBodiesNamesAndTheirOrbitLines) {
    OverlookCamScript& telescope = OpenTelescope();
    // One name for the star and one for each of the four planets OpenTelescope unlocked.
    ASSERT_EQ(telescope.nameTextList.size(), 5u);
    for (size_t i = 0; i < telescope.nameTextList.size(); ++i) {
        engine::Text& text = *telescope.nameTextList[i];
        ASSERT_TRUE(text.gameObject().activeInHierarchy()) << text.text;
        const auto box = Around(text.gameObject().GetComponent<engine::RectTransform>()->ScreenRect());
        const engine::vec4 color = text.color;
        // Only the alpha is changed, so the text object stays active and keeps its rect while its
        // glyphs vanish. The saved colour brings back the original alpha.
        EXPECT_GT(FeaturePixels([&](bool on) { text.color.a = on ? color.a : 0.0f; }, box), 30) << text.text << " is blank";
    }
    for (int index = 1; index <= 4; ++index) {
        auto* line = world.Find("MainContainer/Planets")->transform().GetChild(index)->gameObject().GetComponent<engine::LineRenderer>();
        // No box is given because an orbit line can cross any part of the window, so the whole
        // frame is compared.
        EXPECT_GT(FeaturePixels([&](bool on) { line->SetEnabled(on); }), 300) << "orbit line " << index;
    }
    Save("telescope_view");
}

TEST_F(TelescopeGlTest, TheStarsFactSheetShowsAndSharingSavesThePictureAndSaysWhere) {
    OpenTelescope();
    engine::GameObject* sheet = world.Find("Canvas/TelescopeView/FactSheet");
    ASSERT_NE(sheet, nullptr) << "the sheet of the star the telescope circles first";
    engine::Text& text = *sheet->GetComponentInChildren<engine::Text>();
    // This fixture sets no language preference, and the name looked for is the Chinese word for
    // the Sun.
    EXPECT_NE(text.text.find("太阳"), std::string::npos);
    const auto box = Around(sheet->GetComponent<engine::RectTransform>()->ScreenRect());
    const engine::vec4 color = text.color;
    EXPECT_GT(FeaturePixels([&](bool on) { text.color.a = on ? color.a : 0.0f; }, box), 400) << "the sheet's lines are drawn";
    engine::GameObject& share = *world.Find("Canvas/TelescopeView/ShareBtn");
    EXPECT_GT(FeaturePixels([&](bool on) { share.SetActive(on); },
                            Around(share.GetComponent<engine::RectTransform>()->ScreenRect())), 200);
    Save("telescope_fact_sheet");

    const auto pictures = std::filesystem::temp_directory_path() / "orrery-telescope-share";
    // Clears what an earlier run may have left, for instance after a failed assertion that
    // returned before the cleanup at the end. The count of exactly one file below relies on it.
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
    // The variable holds for the whole process, so it is removed again once the frames in which
    // the picture is written have run.
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    share.GetComponent<engine::Button>()->Click();
    Frames(3);
    unsetenv("XDG_PICTURES_DIR");
    std::vector<std::filesystem::path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u) << "one picture in the pictures folder";
    EXPECT_GT(std::filesystem::file_size(saved[0]), 10000u) << "a drawn frame, not an empty file";
    // SDL hands over an allocated copy that the caller must release with SDL_free. The null check
    // below is needed because a std::string cannot be built from a null pointer.
    char* clipboard = SDL_GetClipboardText();
    EXPECT_EQ(std::string(clipboard ? clipboard : ""), saved[0].string()) << "its path is on the clipboard";
    SDL_free(clipboard);
    engine::GameObject* notice = world.Find("BackendOverlay/Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponentInChildren<engine::Text>()->text, saved[0].string()) << "the player is told where";
    Save("telescope_share_notice");
    std::filesystem::remove_all(pictures);
}

TEST_F(TelescopeGlTest, ACometBehindTheTelescopeHasAPointerAtTheEdgeOnItsSide) {
    OverlookCamScript& telescope = OpenTelescope();
    engine::GameObject* comet = world.Instantiate("Prefabs/Comet");
    ASSERT_NE(comet, nullptr);
    // With its orbit switched off, the comet stays where the test puts it instead of being moved
    // along its path.
    comet->GetComponent<CelestialMechanics::CelestialOrbit>()->SetEnabled(false);
    // Behind the camera and off to its right.
    const engine::Transform& eye = telescope.camera->transform();
    // Fifty units against the viewing direction puts the comet out of sight behind the camera, and
    // thirty along the camera's right decides which edge the pointer belongs to.
    comet->transform().SetPosition(eye.position() - eye.forward() * 50.0f + eye.right() * 30.0f);
    // Frames still run with the clock stopped, and the indicator needs them to set itself up and
    // place its pointer.
    Frames(3);
    auto* pointer = comet->GetComponent<MyTargetIndicator>();
    ASSERT_TRUE(pointer->IsInited);
    ASSERT_TRUE(pointer->targetIndicatorGo->activeInHierarchy());
    const engine::UiRect rect = pointer->targetIndicatorGo->GetComponent<engine::RectTransform>()->ScreenRect();
    // The centre must lie beyond x = 480 in the 540-pixel window. A pointer that mirrored the
    // position behind the camera would land on the left and fail.
    EXPECT_GT(rect.center().x, kWidth - 60.0f);
    engine::GameObject& shown = *pointer->targetIndicatorGo;
    // Hides the pointer's first child instead of the pointer object, which itself stays active
    // throughout.
    EXPECT_GT(FeaturePixels([&](bool on) { shown.transform().GetChild(0)->gameObject().SetActive(on); }, Around(rect)), 80);
    Save("offscreen_pointer");
}

TEST_F(TelescopeGlTest, TheRingedGiantWearsItsRings) {
    // The generated system is registered as a scene of its own, so it can be loaded by name in
    // place of the game.
    world.scenes().Register("RingTest", [](engine::World& w) { BuildGeneratedSystem(w, 42); });
    world.scenes().LoadSceneImmediately("RingTest");
    Frames(2);
    world.clock().SetTimeScale(0.0f);
    engine::Transform& giant = world.Find("GeneratedSystem/Ringed Giant")->transform();
    engine::Transform& eye = world.Find("GeneratedSystem/System Camera")->transform();
    // Close in from the star's side and above, so the rings open up around the lit planet.
    const engine::vec3 towardsStar = glm::normalize(-giant.position());
    // With the giant level with the star, 19 units along and 9 up put the camera about 21 units
    // away, looking down at roughly 25 degrees. Seen from the same level, the rings would shrink
    // to a thin line.
    const engine::vec3 from = giant.position() + towardsStar * 19.0f + engine::vec3(0.0f, 9.0f, 0.0f);
    eye.SetPosition(from);
    eye.SetRotation(engine::LookRotation(giant.position() - from));
    // Draws with the new camera pose before any pixels are compared, while the stopped clock keeps
    // the giant where the camera aims.
    Frames(2);
    auto* rings = world.Find("GeneratedSystem/Ringed Giant/Planet/Rings")->GetComponent<engine::MeshRenderer>();
    EXPECT_GT(FeaturePixels([&](bool on) { rings->SetEnabled(on); }), 3000);
    Save("ringed_planet");
}

}  // namespace
