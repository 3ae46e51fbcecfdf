// A clip played onto an image in the window: the image shows the frame playing, and a later
// frame shows on the next draws (the renderer takes each new picture).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/sdl/frame_capture.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "tests/support/gl_window_test.h"

namespace engine {
namespace {

// Plays a painted two-colour clip onto an image in the middle of the window and reads the centre
// pixel, so the colour tells which half of the clip is showing.
class VideoPlayerGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        Transform* root = OpenCanvasWindow();
        if (!root) GTEST_SKIP() << "no display: " << backend.error();
        GameObject& screen = world.CreateObject("Screen", root);
        screen.AddComponent<RectTransform>()->SetAnchored(vec2(0.5f), vec2(0.0f), {400, 400});
        image = screen.AddComponent<Image>();
        player = world.CreateObject("Player").AddComponent<VideoPlayer>();
        // Frames 0-14 red, 15-29 blue: one second of each at 15 frames a second.
        auto clip = std::make_shared<VideoClip>();
        clip->width = clip->height = 4;
        clip->frameCount = 30;
        // The painter writes into a buffer that already has its size, and it leaves the green byte
        // as it finds it. The pure red and blue expected below rely on that byte being zero.
        clip->paint = [](int frame, std::vector<std::uint8_t>& rgba) {
            for (size_t i = 0; i < rgba.size(); i += 4) {
                rgba[i] = frame < 15 ? 255 : 0;
                rgba[i + 2] = frame < 15 ? 0 : 255;
                rgba[i + 3] = 255;
            }
        };
        player->clip = clip;
        player->isLooping = true;
    }
    std::vector<int> Centre() {
        const std::vector<std::uint8_t> pixels = ReadBackBuffer(kWidth, kHeight);
        // The image is centred on the canvas, so the middle pixel falls inside it whichever way
        // the rows run.
        const std::uint8_t* p = &pixels[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4];
        return {p[0], p[1], p[2]};
    }

    Image* image = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerGlTest, TheImageShowsTheFramePlaying) {
    player->Prepare();
    // Preparing is given a frame to finish before isPrepared is checked and playback starts.
    Frames(1);
    ASSERT_TRUE(player->isPrepared()) << "the desktop plays painted clips";
    player->targetImage = image;
    player->Play();
    Frames(2);
    EXPECT_EQ(Centre(), (std::vector<int>{255, 0, 0}));
    // The wait has to end in the clip's second half. Too short and the picture is still red; too
    // long and the looping clip has gone back to frame 0 and is red again.
    Frames(60);
    EXPECT_GE(player->frame(), 15);
    EXPECT_EQ(Centre(), (std::vector<int>{0, 0, 255}));
    player->Stop();
    // Stopping must also take the last blue picture off the image, so frames are drawn again
    // before the read.
    Frames(2);
    EXPECT_EQ(Centre(), (std::vector<int>{255, 255, 255})) << "without a picture the image is its plain colour";
}

}  // namespace
}  // namespace engine
