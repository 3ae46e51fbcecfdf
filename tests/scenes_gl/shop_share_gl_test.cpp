// The shop drawn for real over the game, saved next to the test for people to see, and the
// share helper's screenshot: a PNG of the frame on screen, not a blank or stand-in file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/png_writer.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "scenes/game_registry.h"
#include "services/native_share_helper.h"
#include "services/platform_bridge.h"
#include "tests/support/gl_window_test.h"
#include "tests/support/stb_image_impl.h"

namespace {

// Stands in for the platform's share sheet and only notes the path of each request. It writes
// through a reference into the fixture's list, so the record is still there when the helper's own
// sheet object is gone.
class SharedPaths : public ShareSheet {
public:
    explicit SharedPaths(std::vector<std::string>& paths) : paths_(paths) {}
    void Share(const ShareRequest& request) override { paths_.push_back(request.path); }

private:
    std::vector<std::string>& paths_;
};

class ShopShareGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // The day's check-in is taken.
        engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31");
        engine::PlayerPrefs::SetInt("PREF_LANGUAGE_INDEX", 1);
        engine::PlayerPrefs::SetInt("DIAMOND_COUNT", 45);
        // The factory captures the fixture and hands out sheets that write into its list, so
        // TearDown clears it before the fixture goes away.
        PlatformBridge<ShareSheet>::SetFactory([this] { return std::make_unique<SharedPaths>(shared); });
        // Skipping leaves SetUp here, so no scene is loaded. GoogleTest still calls TearDown,
        // which resets the factory and the preferences.
        if (!OpenWindow()) GTEST_SKIP() << "no display: " << backend.error();
        RegisterGame(world);
        world.scenes().LoadSceneImmediately("MyGame");
        Frames(30);
    }
    void TearDown() override {
        PlatformBridge<ShareSheet>::SetFactory(nullptr);
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    std::vector<std::string> shared;
};

// Distinct colours in a coarse sample of the picture: a blank frame has one or two.
int Colours(const unsigned char* rgba, int width, int height) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < height; y += 8) {
        for (int x = 0; x < width; x += 8) {
            // The cast widens the row offset before the multiplication, and the factor 4 is one
            // byte each for red, green, blue and alpha.
            const unsigned char* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
            // Keeps the top five bits of each channel, so slight shading does not count as a new
            // colour. For example (200, 100, 50) becomes 25, 12 and 6, packed as 25600 + 384 + 6 =
            // 25990. Alpha is ignored.
            seen.insert(static_cast<std::uint32_t>(p[0] >> 3) << 10 | static_cast<std::uint32_t>(p[1] >> 3) << 5 | (p[2] >> 3));
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace

TEST_F(ShopShareGlTest, TheShopShowsTheBalanceOverTheGameAndTheShareSavesThatFrame) {
    ASSERT_NE(world.Instantiate("Views/ShopCanvas"), nullptr);
    Frames(10);
    // The text must match the DIAMOND_COUNT of 45 that SetUp stored before the scene was loaded.
    EXPECT_EQ(world.Find("ShopCanvas/Panel/Face/DiamondView/DiamondNumText")->GetComponent<engine::Text>()->text, "45");
    const std::vector<std::uint8_t> frame = engine::ReadBackBuffer(kWidth, kHeight);
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/shop.png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, frame)) << file;

    const auto folder = std::filesystem::path(ORRERY_SCREENSHOT_DIR) / "share";
    // Starts without pictures from an earlier run, so the file read back below has to come from
    // this share.
    std::filesystem::remove_all(folder);
    NativeShareHelper::instance->dataFolder = folder;
    NativeShareHelper::instance->ShareScreenshotWithText("My shop");
    // The share is given a few frames to finish before its request is counted.
    Frames(3);
    ASSERT_EQ(shared.size(), 1U);
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument forces four channels whatever the file holds, which the fixed step of 4 in
    // Colours depends on. The channels variable still receives the file's own count.
    unsigned char* pixels = stbi_load(shared[0].c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << shared[0] << " is not a PNG";
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_GT(Colours(pixels, width, height), 20) << "the shared picture is a drawn frame";
    stbi_image_free(pixels);
}
