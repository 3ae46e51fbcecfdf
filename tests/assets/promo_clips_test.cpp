// The panel's preview clips: the same path paints the same frames every run, frames move,
// and each app has a look of its own.
#include "assets/promo_clips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Frame(const engine::VideoClip& clip, int frame) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(clip.width * clip.height * 4), 0);
    clip.paint(frame, rgba);
    return rgba;
}

size_t Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

TEST(PromoClips, EachPathPaintsTheSameMovingPicturesEveryTime) {
    const auto harbour = assets::MakePromoClip("CrossShare/Video/harbour");
    ASSERT_NE(harbour, nullptr);
    ASSERT_TRUE(harbour->Paintable());
    EXPECT_EQ(harbour->width, assets::kPromoClipWidth);
    EXPECT_NEAR(harbour->length(), 4.0, 1e-9);
    const auto again = assets::MakePromoClip("CrossShare/Video/harbour");
    EXPECT_EQ(Frame(*harbour, 7), Frame(*again, 7));
    // The planet moves between frames; every pixel is opaque.
    EXPECT_GT(Differing(Frame(*harbour, 0), Frame(*harbour, 15)), 100u);
    const std::vector<std::uint8_t> first = Frame(*harbour, 0);
    for (size_t i = 3; i < first.size(); i += 4) ASSERT_EQ(first[i], 255) << i;
    // Another app, another sky.
    const auto tides = assets::MakePromoClip("CrossShare/Video/tides");
    EXPECT_GT(Differing(Frame(*harbour, 0), Frame(*tides, 0)), first.size() / 8);
}

TEST(PromoClips, APathWithoutANameMakesNoClip) {
    EXPECT_EQ(assets::MakePromoClip("CrossShare/Video/"), nullptr);
    EXPECT_EQ(assets::MakePromoClip("Sprites/Galaxy/1"), nullptr);
}

TEST(PromoClips, APaintTooSmallForTheClipIsLeftAlone) {
    const auto clip = assets::MakePromoClip("CrossShare/Video/garden");
    std::vector<std::uint8_t> small(16, 7);
    clip->paint(0, small);
    EXPECT_EQ(small, std::vector<std::uint8_t>(16, 7));
}

}  // namespace
