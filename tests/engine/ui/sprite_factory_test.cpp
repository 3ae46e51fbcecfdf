/*
 * Checks sprites made from resource paths: plain shapes by their fields, icons by sampling their
 * pixels. Sprites come either through Resources with the factory registered, which caches them, or
 * straight from MakeUiSprite, which the last test uses as the reference for preloaded ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/resources/resources.h"
#include "engine/ui/sprite_factory.h"

namespace engine {
namespace {

// Returns the alpha, 0 to 1, of the pixel under a point. The range -1 to 1 is stretched over the
// width, so x = 0 lands on the middle column and x = 1 on width, one past the end, which the clamp
// pulls back.
float AlphaAt(const Sprite& sprite, float x, float y) {
    // x, y in [-1, 1], y up.
    const int px = std::clamp(static_cast<int>((x + 1.0f) * 0.5f * sprite.width), 0, sprite.width - 1);
    // Row 0 is the top of the picture, so y is flipped: y = 1 gives row 0.
    const int py = std::clamp(static_cast<int>((1.0f - y) * 0.5f * sprite.height), 0, sprite.height - 1);
    return sprite.rgba[static_cast<size_t>((py * sprite.width + px) * 4 + 3)] / 255.0f;
}

TEST(SpriteFactoryTest, PlainShapesComeFromTheirPaths) {
    Resources resources;
    RegisterSpriteFactory(resources);
    const auto rounded = resources.Load<Sprite>("UI/RoundedRect");
    ASSERT_TRUE(rounded);
    EXPECT_EQ(rounded->shape, SpriteShape::RoundedRectangle);
    // A path without a number gets radius 24; a number after the slash replaces it.
    EXPECT_EQ(rounded->cornerRadius, 24.0f);
    EXPECT_EQ(resources.Load<Sprite>("UI/RoundedRect/12")->cornerRadius, 12.0f);
    EXPECT_EQ(resources.Load<Sprite>("UI/Circle")->shape, SpriteShape::Circle);
    EXPECT_EQ(resources.Load<Sprite>("UI/Ring")->shape, SpriteShape::Ring);
    EXPECT_EQ(resources.Load<Sprite>("UI/Gradient")->gradientBottom.a, 0.0f);
    // A suffix that is not a number yields no sprite rather than the default radius.
    EXPECT_FALSE(resources.Load<Sprite>("UI/RoundedRect/wide"));
    EXPECT_FALSE(resources.Load<Sprite>("UI/Icons/Unknown"));
}

// Both points use AlphaAt's coordinates: one must be solid, the other clear.
struct IconCase {
    const char* path;
    vec2 inside;
    vec2 outside;
};

class IconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconTest, IconIsSolidInsideItsShapeAndClearAround) {
    const auto sprite = MakeUiSprite(GetParam().path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->shape, SpriteShape::Custom);
    // Stops the test on a wrong size, since AlphaAt indexes the pixels without checking the
    // buffer's length.
    ASSERT_EQ(sprite->rgba.size(), static_cast<size_t>(kIconPixels * kIconPixels * 4));
    // In bytes, solid means at least 253 (252 / 255 is 0.988) and clear at most 2 (3 / 255 is
    // 0.012).
    EXPECT_GT(AlphaAt(*sprite, GetParam().inside.x, GetParam().inside.y), 0.99f);
    EXPECT_LT(AlphaAt(*sprite, GetParam().outside.x, GetParam().outside.y), 0.01f);
    // Corners are always clear.
    EXPECT_LT(AlphaAt(*sprite, -0.99f, 0.99f), 0.01f);
    EXPECT_LT(AlphaAt(*sprite, 0.99f, -0.99f), 0.01f);
}

// Lock's clear point lies near the middle of the picture, so a gap within the drawing is tested as
// well as its surroundings.
INSTANTIATE_TEST_SUITE_P(Icons, IconTest,
                         ::testing::Values(IconCase{"UI/Icons/Atom", {0, 0}, {0.0f, 0.95f}},
                                           IconCase{"UI/Icons/Diamond", {0, 0}, {0.6f, 0.6f}},
                                           IconCase{"UI/Icons/Lock", {0.4f, -0.5f}, {0.0f, 0.25f}},
                                           IconCase{"UI/Icons/Hand", {0.0f, 0.6f}, {0.6f, 0.6f}},
                                           IconCase{"UI/Icons/Star", {0, 0}, {0.0f, -0.9f}},
                                           IconCase{"UI/Icons/Play", {0, 0}, {-0.8f, 0.0f}}));

TEST(SpriteFactoryTest, DiamondFacetsAreShadedApart) {
    const auto diamond = MakeUiSprite("UI/Icons/Diamond");
    // Reads only the first colour byte. There is no clamp, so points must stay below 1 in x and
    // above -1 in y.
    auto grey = [&](float x, float y) {
        const int px = static_cast<int>((x + 1.0f) * 0.5f * kIconPixels);
        const int py = static_cast<int>((1.0f - y) * 0.5f * kIconPixels);
        return diamond->rgba[static_cast<size_t>((py * kIconPixels + px) * 4)];
    };
    EXPECT_NE(grey(-0.3f, 0.5f), grey(0.3f, 0.5f));
    EXPECT_NE(grey(-0.3f, -0.5f), grey(0.3f, -0.5f));
}

// The desktop game makes every icon while its logo shows; the first HUD then loads them
// from the cache, the same pixels as made on need.
TEST(SpriteFactoryTest, PreloadedIconsAreTheIconsMadeOnNeed) {
    Resources resources;
    RegisterSpriteFactory(resources);
    resources.SetBackgroundLoading(true);
    PreloadIcons(resources);
    // Queued after the icons, so once this one is done they are too.
    auto last = resources.LoadAsync("UI/Square");  // background loads run in order
    // Sleeps add up to at least five seconds before giving up, so a stuck load fails the assertion
    // below instead of hanging the run.
    for (int frame = 0; frame < 5000 && !last->isDone; ++frame) {
        resources.PollAsync();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(last->isDone);
    // Taken before the loads below: an icon missing from the cache would be made then and raise
    // the count.
    const size_t cached = resources.cachedCount();
    for (const char* path : {"UI/Icons/Atom", "UI/Icons/Diamond", "UI/Icons/Lock", "UI/Icons/Hand", "UI/Icons/Star",
                             "UI/Icons/Play", "UI/Glow", "UI/Shine"}) {
        SCOPED_TRACE(path);
        const auto icon = resources.Load<Sprite>(path);
        ASSERT_TRUE(icon);
        // MakeUiSprite is called without the Resources object, so its pixels are made afresh for
        // the comparison.
        EXPECT_EQ(icon->rgba, MakeUiSprite(path)->rgba);
    }
    EXPECT_EQ(resources.cachedCount(), cached);  // none was made again
}

}  // namespace
}  // namespace engine
