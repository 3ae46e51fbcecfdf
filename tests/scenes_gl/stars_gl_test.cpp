// The double and the triple star drawn for real: each star of a finished multiple star shows at
// its own place (hiding its model changes the pixels there), and a tap's burst lights the
// pixels where the finger went down. The frames are saved next to the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bodies/multi_star_script.h"
#include "camera/global_touch_manager.h"
#include "core/all_planet_data.h"
#include "core/game_data.h"
#include "engine/app/application.h"
#include "engine/json/json_record.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scenes/game_registry.h"
#include "tests/support/pixel_diff.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct StarCase {
    int galaxy;
    const char* name;
    int stars;
};

class StarsGlTest : public ::testing::TestWithParam<StarCase> {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // The day's check-in is taken.
        engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31");
        const int galaxy = GetParam().galaxy;
        GameData::SetCurrentGalaxyIndex(galaxy);
        GameData::SetMoneyNumLevel(galaxy - 1);
        // A finished star: every star shows its last whole model.
        AllPlanetData record;
        record.atomNum = 1000;
        *record.PlanetList(galaxy) = {PlanetData{0, "Sun", static_cast<int>(GameData::GetPlanetGradeMax(0)), false}};
        GameData::SaveDataWhenLeave(record);
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        if (!backend.Open(world)) GTEST_SKIP() << "no display: " << backend.error();
        application = std::make_unique<engine::Application>(world, backend);
        RegisterGame(world);
        world.scenes().LoadSceneImmediately("MyGame");
        Frames(90);
        world.clock().SetTimeScale(0.0f);  // the view holds still from here
        Frames(2);
    }
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(1.0 / 60.0);
    }
    std::vector<std::uint8_t> Draw() {
        Frames(1);
        return engine::ReadBackBuffer(kWidth, kHeight);
    }
    MultiStarScript& Star() {
        return *world.Find("MainContainer/Planets/Orbit_0")->transform().GetChild(0)->gameObject().GetComponent<MultiStarScript>();
    }
    static int Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, engine::vec2 at, int half) {
        return test_support::ChangedPixelsNear(a, b, at, half, kWidth, kHeight);
    }
    void Save(const std::string& stem, const std::vector<std::uint8_t>& pixels) {
        const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/" + stem + "_" + GetParam().name + ".png";
        EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, pixels)) << file;
    }

    engine::World world;
    engine::SdlBackend backend{kWidth, kHeight};
    std::unique_ptr<engine::Application> application;
};

TEST_P(StarsGlTest, EveryStarOfTheBodyIsDrawnAtItsOwnPlace) {
    MultiStarScript& star = Star();
    ASSERT_EQ(star.starCount(), GetParam().stars);
    ASSERT_EQ(star.planetWholes.size(), static_cast<size_t>(GetParam().stars));
    const std::vector<std::uint8_t> all = Draw();
    Save("stars", all);
    const engine::Camera& camera = *engine::Camera::main(world);
    // One star at a time against none, so a star in front cannot hide another.
    const auto showOnly = [&](int shown) {
        for (int i = 0; i < star.starCount(); ++i) star.planetWholes[static_cast<size_t>(i)]->gameObject().SetActive(i == shown);
    };
    showOnly(-1);
    const std::vector<std::uint8_t> none = Draw();
    for (int i = 0; i < star.starCount(); ++i) {
        SCOPED_TRACE(i);
        showOnly(i);
        const engine::vec3 screen = camera.WorldToScreenPoint(star.planetWholes[static_cast<size_t>(i)]->position());
        ASSERT_GT(screen.z, 0.0f);
        ASSERT_TRUE(screen.x > 0 && screen.x < kWidth && screen.y > 0 && screen.y < kHeight) << screen.x << " " << screen.y;
        EXPECT_GT(Changed(none, Draw(), engine::vec2(screen), 10), 300);
    }
}

TEST_P(StarsGlTest, ATapBurstsWhereTheFingerWentDown) {
    const std::vector<std::uint8_t> before = Draw();
    const engine::vec2 tapped{140.0f, 620.0f};
    GlobalTouchManager::TouchDownEvent.Invoke(engine::vec3(tapped, 0.0f));
    const std::vector<std::uint8_t> after = Draw();
    Save("tap", after);
    EXPECT_GT(Changed(before, after, tapped, 5), 80);  // the flash covers the tapped point
    EXPECT_EQ(Changed(before, after, {420.0f, 250.0f}, 5), 0);  // and nothing far from it
}

INSTANTIATE_TEST_SUITE_P(Galaxies, StarsGlTest,
                         ::testing::Values(StarCase{2, "double", 2}, StarCase{3, "triple", 3}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
