// The opening and the warp drawn for real: the star-forming cloud fills the middle of the view,
// the star shows in it once the count passes 50, and on the flight into a galaxy the warp's
// streaks, then its white flash, light the view. Each is checked by the pixels it changes;
// the frames are saved next to the test.
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "progression/cam_bigbang_move.h"
#include "scene_gl_fixture.h"

namespace {

struct Box {
    int x0, y0, x1, y1;  // screen pixels, origin bottom-left
};

class OpeningGlTest : public SceneGlFixture {
protected:
    // Pixels of the box that differ by more than a little between two frames.
    static int Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, Box box) {
        int changed = 0;
        for (int y = box.y0; y < box.y1; ++y) {
            const auto row = static_cast<size_t>(kHeight - 1 - y);
            for (int x = box.x0; x < box.x1; ++x) {
                const size_t at = (row * kWidth + static_cast<size_t>(x)) * 4;
                int difference = 0;
                for (size_t c = 0; c < 3; ++c) difference += std::abs(a[at + c] - b[at + c]);
                if (difference > 40) ++changed;
            }
        }
        return changed;
    }
    static float Brightness(const std::vector<std::uint8_t>& pixels) {
        double sum = 0.0;
        for (size_t i = 0; i < pixels.size(); i += 4) sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
        return static_cast<float>(sum / (pixels.size() / 4 * 3 * 255.0));
    }
    // The view holds still while one object is shown and hidden.
    int PixelsOf(engine::GameObject& object, Box box) {
        const std::vector<std::uint8_t> shown = Draw();
        object.SetActive(false);
        const std::vector<std::uint8_t> hidden = Draw();
        object.SetActive(true);
        return Changed(shown, hidden, box);
    }
    void Save(const std::string& name) {
        const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/" + name;
        EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
    }
    void Run(double seconds) {
        world.clock().SetTimeScale(1.0f);
        Frames(static_cast<int>(seconds * 60.0 + 0.5));
        world.clock().SetTimeScale(0.0f);
    }

    const Box middle{kWidth / 4, kHeight / 4, kWidth * 3 / 4, kHeight * 3 / 4};
};

TEST_F(OpeningGlTest, TheCloudFillsTheViewAndTheStarShowsInItPastFifty) {
    Boot(1, "MyLoading");
    if (IsSkipped()) return;
    Run(3.0);
    engine::GameObject* cloud = world.Find("SunCloud/StartCloud");
    ASSERT_NE(cloud, nullptr);
    EXPECT_GT(PixelsOf(*cloud, middle), (middle.x1 - middle.x0) * (middle.y1 - middle.y0) / 3) << "the cloud";
    EXPECT_EQ(world.Find("SunCloud/Sun"), nullptr) << "no star yet";
    Save("opening_cloud.png");

    auto* opening = world.Find("MainContainer")->GetComponent<CamBigbangMove>();
    opening->atomNum = 60;
    Run(1.0);
    ASSERT_NE(world.Find("SunCloud/Sun"), nullptr);
    // The cloud shows the star every frame from here: its glow is what gets hidden.
    engine::GameObject* halo = world.Find("SunCloud/Sun/Halo");
    ASSERT_NE(halo, nullptr);
    const Box core{kWidth / 2 - 40, kHeight / 2 - 40, kWidth / 2 + 40, kHeight / 2 + 40};
    EXPECT_GT(PixelsOf(*halo, core), 80 * 80 / 2) << "the star at the middle of the cloud";
    Save("opening_star.png");
}

TEST_F(OpeningGlTest, TheFlightIntoAGalaxyStreaksWithStarsThenFlashesWhite) {
    Boot(1, "MyGalaxy");
    if (IsSkipped()) return;
    Run(2.5);
    const float before = Brightness(Draw());
    world.Find("Canvas/GalaxyView/BottomPanel/SystemList/Content/Galaxy_1")->GetComponent<engine::Button>()->Click();
    Run(1.8);
    engine::GameObject* drive = world.Find("WarpDrive");
    ASSERT_NE(drive, nullptr);
    auto* streaks = drive->GetComponent<engine::ParticleSystem>();
    ASSERT_GT(streaks->particleCount(), 100);
    const std::vector<std::uint8_t> withStreaks = Draw();
    streaks->SetEnabled(false);
    const std::vector<std::uint8_t> without = Draw();
    streaks->SetEnabled(true);
    EXPECT_GT(Changed(withStreaks, without, {0, 0, kWidth, kHeight}), 1500) << "the star streaks";
    Save("warp_streaks.png");

    Run(1.0);
    EXPECT_TRUE(world.Find("WarpFlash") != nullptr);
    EXPECT_GT(Brightness(Draw()), before + 0.3f) << "the white flash over the view";
    Save("warp_flash.png");
}

}  // namespace
