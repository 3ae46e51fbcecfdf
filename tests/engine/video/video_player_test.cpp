// The video player on game time: prepared by the platform, playing, looping or stopping at the
// end, and the picture kept on its image. The headless platform plays without pixels; a
// platform of its own here paints each frame's number into its picture.
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/headless/headless_backend.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_playback.h"

namespace engine {
namespace {

// One game step; Prepare and the clip's clock move on only when the world is stepped by it.
constexpr double kFrame = 1.0 / 60.0;

// At the defaults the clip lasts 30 / 15 = 2 seconds, and the expected frames below are worked out
// from that. The painter writes only byte 0, so the buffer must not be empty; frame numbers 0 to
// 29 fit in that byte.
std::shared_ptr<VideoClip> Clip(int frames = 30, double rate = 15.0) {
    auto clip = std::make_shared<VideoClip>();
    clip->width = 2;
    clip->height = 1;
    clip->frameRate = rate;
    clip->frameCount = frames;
    clip->paint = [](int frame, std::vector<std::uint8_t>& rgba) { rgba[0] = static_cast<std::uint8_t>(frame); };
    return clip;
}

// Pictures that carry their frame number in their first byte.
class NumberedPlayback : public VideoPlayback {
public:
    bool CanPlay(const VideoClip& clip) const override { return clip.Paintable(); }
    std::shared_ptr<Sprite> Picture(const VideoClip& clip, int frame) override {
        auto picture = std::make_shared<Sprite>();
        picture->width = clip.width;
        picture->height = clip.height;
        // Two pixels by one at four bytes each make 8. The size is fixed, so it suits the 2 x 1
        // clips of Clip() and must grow if they do.
        picture->rgba.assign(8, 0);
        clip.paint(frame, picture->rgba);
        // Counts the calls, so a test can tell one picture per clip frame from one per game step.
        ++pictures;
        return picture;
    }
    int pictures = 0;
};

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        // The backend lasts only for this constructor; the tests step the world after it is gone.
        HeadlessBackend backend;
        backend.Open(world);
        GameObject& object = world.CreateObject("Player");
        player = object.AddComponent<VideoPlayer>();
        image = world.CreateObject("Screen").AddComponent<Image>();
    }
    // Rounds to whole steps: the 0.5 keeps a quotient just under a whole number from losing a
    // step. 1.0 s gives 60 steps and 2.5 s gives 150.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.Step(kFrame);
    }
    // Preparing takes a step of the world: right after Prepare the player is still preparing, and
    // one step later it is prepared. The image is attached before Play, so it is there for the
    // first frame played. A failed ASSERT leaves only this helper, and the calling test runs on.
    void PrepareAndPlay(std::shared_ptr<VideoClip> clip, bool loop) {
        player->clip = std::move(clip);
        player->isLooping = loop;
        player->Prepare();
        EXPECT_TRUE(player->isPreparing());
        world.Step(kFrame);
        ASSERT_TRUE(player->isPrepared());
        player->targetImage = image;
        player->Play();
    }

    World world;
    VideoPlayer* player = nullptr;
    Image* image = nullptr;
};

TEST_F(VideoPlayerTest, AHeadlessClipPlaysItsFramesOnGameTimeWithoutPixels) {
    PrepareAndPlay(Clip(), true);
    EXPECT_EQ(player->frame(), 0);
    Seconds(1.0);
    EXPECT_TRUE(player->isPlaying());
    // One second at 15 frames a second is frame 15, with one either way for step rounding.
    EXPECT_NEAR(player->frame(), 15, 1);
    EXPECT_EQ(player->texture(), nullptr) << "headless paints nothing";
    // Two seconds is the whole clip: looping starts it again.
    Seconds(1.5);
    EXPECT_TRUE(player->isPlaying());
    // 2.5 s played less the 2 s clip leaves 0.5 s, and 0.5 * 15 = 7.5, so frame 7 or a neighbour.
    EXPECT_NEAR(player->frame(), 7, 1);
    // A stopped clock stops the clip.
    world.clock().SetTimeScale(0.0f);
    const int frame = player->frame();
    Seconds(1.0);
    EXPECT_EQ(player->frame(), frame);
}

TEST_F(VideoPlayerTest, WithoutLoopingTheClipStopsAtItsEnd) {
    PrepareAndPlay(Clip(), false);
    Seconds(2.5);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    // Play ran half a second past the end; the last of 30 frames has index 29, and it stays
    // showing.
    EXPECT_EQ(player->frame(), 29);
}

TEST_F(VideoPlayerTest, ThePictureOfTheFrameShowingIsOnTheImageUntilStopped) {
    auto playback = std::make_shared<NumberedPlayback>();
    // Set before Prepare, so this playback is the one asked whether the clip can play and then for
    // its pictures.
    world.SetVideoPlayback(playback);
    PrepareAndPlay(Clip(), true);
    Seconds(1.0);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite, player->texture());
    EXPECT_EQ(image->sprite->rgba[0], static_cast<std::uint8_t>(player->frame()));
    // One picture per frame shown, not per game frame.
    EXPECT_LE(playback->pictures, 17);
    player->Stop();
    // Stop takes the picture off the image and undoes the preparation, and -1 stands for no frame.
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->frame(), -1);
}

TEST_F(VideoPlayerTest, WhatThePlatformCannotPlayFailsToPrepare) {
    struct Case {
        const char* what;
        std::shared_ptr<VideoClip> clip;
        bool defaultPlatform;
    };
    auto unpainted = Clip();
    unpainted->paint = nullptr;
    for (const Case& c : {Case{"no clip", nullptr, false}, Case{"no frames", Clip(0), false},
                          Case{"no painter", unpainted, false}, Case{"a platform without video", Clip(), true}}) {
        SCOPED_TRACE(c.what);
        // The null playback stays on the world for the rest of the loop, so this case must come
        // last: any case after it could fail for want of a platform and not for its own reason.
        if (c.defaultPlatform) world.SetVideoPlayback(nullptr);
        player->Stop();
        player->clip = c.clip;
        player->Prepare();
        world.Step(kFrame);
        EXPECT_TRUE(player->failed());
        // Play after a failed Prepare must leave the player not playing.
        player->Play();
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(VideoPlayerTest, AudioTracksAreMutedOneByOne) {
    player->SetDirectAudioMute(0, true);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    // Track 1 was never set, so it shows that muting track 0 touches no other track.
    EXPECT_FALSE(player->GetDirectAudioMute(1));
    player->SetDirectAudioMute(0, false);
    EXPECT_FALSE(player->GetDirectAudioMute(0));
}

}  // namespace
}  // namespace engine
