// The galaxy map as a new player sees it in the window (540 x 960, under Xvfb): six cells
// whose pictures differ, the locked ones dimmed under the same lock; then the tap on the
// first galaxy, the flight with its loading bar, and the game's first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/frame_capture.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/game_registry.h"
#include "tests/support/gl_window_test.h"

namespace {

const std::string kCells = "Canvas/GalaxyView/BottomPanel/SystemList/Content/Galaxy_";

struct Average {
    engine::vec3 colour{0.0f};
    float brightness = 0.0f;
    float highlights = 0.0f;  // the mean of the brightest 5 % of the pixels
};

class GalaxyMapWindowTest : public GlWindowTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        if (!OpenWindow()) GTEST_SKIP() << "no display: " << backend.error();
        RegisterGame(world);
        world.scenes().LoadSceneImmediately("MyGalaxy");
    }
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }

    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::UiRect RectOf(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::RectTransform>()->ScreenRect() : engine::UiRect{};
    }
    Average AverageOver(const std::string& path, const std::vector<std::uint8_t>& pixels) {
        return AverageOver(RectOf(path), pixels);
    }
    // The mean colour (0 to 1) of the drawn frame over a screen rect.
    static Average AverageOver(const engine::UiRect& rect, const std::vector<std::uint8_t>& pixels) {
        Average average;
        std::vector<float> levels;
        int count = 0;
        for (int y = std::max(0, static_cast<int>(rect.min.y)); y < std::min(kHeight, static_cast<int>(rect.max.y)); ++y) {
            const int row = kHeight - 1 - y;
            for (int x = std::max(0, static_cast<int>(rect.min.x)); x < std::min(kWidth, static_cast<int>(rect.max.x)); ++x) {
                const std::uint8_t* p = &pixels[(static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4];
                const engine::vec3 colour = engine::vec3(p[0], p[1], p[2]) / 255.0f;
                average.colour += colour;
                levels.push_back((colour.r + colour.g + colour.b) / 3.0f);
                ++count;
            }
        }
        if (count == 0) return average;
        average.colour /= static_cast<float>(count);
        average.brightness = (average.colour.r + average.colour.g + average.colour.b) / 3.0f;
        std::sort(levels.begin(), levels.end(), std::greater<>());
        const size_t top = std::max<size_t>(1, levels.size() / 20);
        for (size_t i = 0; i < top; ++i) average.highlights += levels[i] / static_cast<float>(top);
        return average;
    }

    void Tap(const std::string& path) {
        const engine::vec2 point = world.Find(path)->GetComponent<engine::RectTransform>()->ScreenRect().center();
        world.input().PressTouch(0, point);
        application->Frame(1.0 / 60.0);
        world.input().ReleaseTouch(0, point);
        application->Frame(1.0 / 60.0);
    }
};

TEST_F(GalaxyMapWindowTest, SixDistinctCellsAndOneLockedLook) {
    Seconds(3.0);
    const std::vector<std::uint8_t> pixels = engine::ReadBackBuffer(kWidth, kHeight);
    backend.CaptureScreenshot(MAP_SCREENSHOT);
    std::array<Average, 6> pictures;
    for (int g = 1; g <= 6; ++g) pictures[static_cast<size_t>(g - 1)] = AverageOver(kCells + std::to_string(g) + "/SystemImage", pixels);
    // Each galaxy has a hue of its own: their pictures' colours, brightness set aside, all differ.
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            const engine::vec3 hueA = pictures[a].colour / std::max(pictures[a].brightness, 1e-3f);
            const engine::vec3 hueB = pictures[b].colour / std::max(pictures[b].brightness, 1e-3f);
            EXPECT_GT(glm::length(hueA - hueB), 0.03f) << "galaxies " << a + 1 << " and " << b + 1;
        }
    }
    // The open galaxy is drawn bright; the locked ones are dimmed and carry the same lock.
    const Average lock2 = AverageOver(kCells + "2/LockObject", pixels);
    // Where the first cell would show its lock: the second cell's lock, one cell up.
    engine::UiRect noLock = RectOf(kCells + "2/LockObject");
    const engine::vec2 up = RectOf(kCells + "1").center() - RectOf(kCells + "2").center();
    noLock.min += up;
    noLock.max += up;
    const Average open = AverageOver(noLock, pixels);
    for (size_t g = 1; g < pictures.size(); ++g) {
        EXPECT_LT(pictures[g].highlights, pictures[0].highlights * 0.7f)
            << "galaxy " << g + 1 << ": " << pictures[g].highlights << " against " << pictures[0].highlights;
        const Average lock = AverageOver(kCells + std::to_string(g + 1) + "/LockObject", pixels);
        EXPECT_NEAR(lock.brightness, lock2.brightness, 0.02f) << "galaxy " << g + 1;
        EXPECT_GT(lock.brightness, open.brightness + 0.02f) << "the open galaxy shows no lock";
    }
}

TEST_F(GalaxyMapWindowTest, TheFlightShowsTheLoadingAndLandsInTheGame) {
    // The opening has been seen: the flight lands straight in the game.
    engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
    Seconds(1.0);
    Tap(kCells + "1");
    Seconds(3.0);
    ASSERT_EQ(world.scenes().activeScene(), "MyGalaxy");
    engine::GameObject* loading = world.Find("Canvas/GalaxyView/Loading");
    ASSERT_NE(loading, nullptr);
    const auto* fill = world.Find("Canvas/GalaxyView/Loading/LoadingBar/Fill")->GetComponent<engine::Image>();
    EXPECT_GT(fill->fillAmount, 0.5f);
    // The bar's filled part is drawn in the atom colour.
    const std::vector<std::uint8_t> pixels = engine::ReadBackBuffer(kWidth, kHeight);
    backend.CaptureScreenshot(FLIGHT_SCREENSHOT);
    const Average bar = AverageOver("Canvas/GalaxyView/Loading/LoadingBar", pixels);
    EXPECT_GT(bar.colour.b, bar.colour.r + 0.1f);
    for (int frame = 0; frame < 60 * 12 && world.scenes().activeScene() != "MyGame"; ++frame) {
        application->Frame(1.0 / 60.0);
    }
    ASSERT_EQ(world.scenes().activeScene(), "MyGame");
    Seconds(0.5);
    EXPECT_NE(world.Find("Canvas/BottomContainer/Face/ShopList/Content/Item_0"), nullptr);
    EXPECT_GT(backend.lastStats().drawCalls, 0);
}

}  // namespace

namespace {

// The maker's other apps over the dimmed map: the app's name underlined like a link, its preview
// playing on the panel's picture, the store button under it.
TEST_F(GalaxyMapWindowTest, TheCrossPromotionPlaysTheAppsPreviewUnderItsUnderlinedName) {
    Seconds(2.0);
    Tap("Canvas/GalaxyView/SystemBox/CrossShareBtn");
    Seconds(1.5);
    const std::string panel = "Canvas/GalaxyView/CrossShare/CrossSharePanel";
    ASSERT_TRUE(world.Find(panel)) << "the panel is shown";
    const std::vector<std::uint8_t> first = engine::ReadBackBuffer(kWidth, kHeight);
    backend.CaptureScreenshot(std::string(ORRERY_WINDOW_SHOT_DIR) + "/cross_promotion.png");
    Seconds(0.5);
    const std::vector<std::uint8_t> later = engine::ReadBackBuffer(kWidth, kHeight);
    const engine::UiRect picture = RectOf(panel + "/Panel/Face/VideoRawImage");
    const Average now = AverageOver(picture, first);
    EXPECT_GT(now.highlights, 0.3f) << "the preview is drawn";
    EXPECT_NE(now.colour, AverageOver(picture, later).colour) << "and it plays";
    const Average line = AverageOver(RectOf(panel + "/Panel/Face/Title/Underline"), first);
    EXPECT_GT(line.brightness, 0.5f) << "the name is underlined";
    // The map's own list is dimmed under the panel.
    EXPECT_LT(AverageOver("Canvas/GalaxyView/BottomPanel/Face/YourGalaxyText", first).highlights, 0.6f);
}

}  // namespace
