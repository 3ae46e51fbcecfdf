// The desktop paints each frame a clip shows into a picture of its own, the clip's size.
#include "engine/platform/sdl/painted_video_playback.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"

namespace engine {
namespace {

TEST(PaintedVideoPlayback, EachFrameIsAFreshPictureOfTheClip) {
    VideoClip clip;
    clip.width = 3;
    clip.height = 2;
    clip.frameCount = 4;
    PaintedVideoPlayback playback;
    // A clip without a painter is refused, and asking for its picture all the same gives null.
    EXPECT_FALSE(playback.CanPlay(clip)) << "nothing paints it";
    EXPECT_EQ(playback.Picture(clip, 0), nullptr);
    clip.paint = [](int frame, std::vector<std::uint8_t>& rgba) {
        // Each byte is ten times the frame plus its channel. Byte 5 is channel 1 of the second
        // pixel, so it is 11 in frame 1 and 21 in frame 2.
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(frame * 10 + static_cast<int>(i % 4));
    };
    ASSERT_TRUE(playback.CanPlay(clip));
    const auto first = playback.Picture(clip, 1);
    const auto second = playback.Picture(clip, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both pictures are still held here, so different pointers do mean two separate pictures.
    EXPECT_NE(first, second) << "the renderer uploads a new picture, so each frame is its own";
    EXPECT_EQ(first->shape, SpriteShape::Pixels);
    EXPECT_EQ(first->width, 3);
    EXPECT_EQ(first->height, 2);
    // 3 x 2 pixels at four bytes each.
    ASSERT_EQ(first->rgba.size(), 24u);
    EXPECT_EQ(first->rgba[5], 11);
    EXPECT_EQ(second->rgba[5], 21);
}

}  // namespace
}  // namespace engine
