// The HUD is kept in a texture and only the part that changed is drawn again: these draw real
// frames (under Xvfb) and check that every change shows and that nothing stale is left.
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
#include "engine/ui/sprite.h"
#include "tests/support/gl_window_test.h"

namespace engine {
namespace {

class UiLayerGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        canvas = OpenCanvasWindow();
        if (!canvas) GTEST_SKIP() << "no display: " << backend.error();
        left = MakeImage({270, 960}, vec4(1, 0, 0, 1));
        right = MakeImage({810, 960}, vec4(0, 0, 1, 1));
    }

    // A 200 x 200 reference-pixel image centred at `centre` (the canvas is at half scale).
    Image* MakeImage(vec2 centre, vec4 color) {
        GameObject& object = world.CreateObject("Image", canvas);
        object.AddComponent<RectTransform>()->SetAnchored(vec2(0.0f), centre, {200, 200});
        object.GetComponent<RectTransform>()->pivot = vec2(0.5f);
        auto* image = object.AddComponent<Image>();
        image->color = color;
        return image;
    }

    // Draws a frame and reads the pixel at a reference point.
    std::vector<int> PixelAt(vec2 reference) {
        application->Frame(1.0 / 60.0);
        return Read(reference);
    }
    std::vector<int> Read(vec2 reference) {
        const std::vector<std::uint8_t> pixels = ReadBackBuffer(kWidth, kHeight);
        const int x = static_cast<int>(reference.x * 0.5f);
        const int row = kHeight - 1 - static_cast<int>(reference.y * 0.5f);
        const std::uint8_t* p = &pixels[(static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }

    Transform* canvas = nullptr;
    Image* left = nullptr;
    Image* right = nullptr;
};

const std::vector<int> kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

TEST_F(UiLayerGlTest, AChangeShowsAndWhatDidNotChangeStays) {
    EXPECT_EQ(PixelAt({270, 960}), kRed);
    EXPECT_EQ(Read({810, 960}), kBlue);
    left->color = vec4(0, 1, 0, 1);
    EXPECT_EQ(PixelAt({270, 960}), kGreen);
    EXPECT_EQ(Read({810, 960}), kBlue);  // kept from the frames before
    EXPECT_EQ(PixelAt({810, 960}), kBlue);
}

TEST_F(UiLayerGlTest, AMovedOrHiddenGraphicLeavesNothingBehind) {
    EXPECT_EQ(PixelAt({270, 960}), kRed);
    left->gameObject().GetComponent<RectTransform>()->anchoredPosition = {270, 400};
    EXPECT_EQ(PixelAt({270, 400}), kRed);
    EXPECT_EQ(Read({270, 960}), kBlack);
    right->gameObject().SetActive(false);
    EXPECT_EQ(PixelAt({810, 960}), kBlack);
    EXPECT_EQ(Read({270, 400}), kRed);
    right->gameObject().SetActive(true);
    EXPECT_EQ(PixelAt({810, 960}), kBlue);
}

TEST_F(UiLayerGlTest, TranslucentPanelsBlendOverTheSceneAsDrawnStraight) {
    left->color = vec4(1, 1, 1, 0.5f);
    MakeImage({270, 960}, vec4(1, 0, 0, 0.5f));  // half red over half white
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<int> pixel = PixelAt({270, 960});
        // white at a half over black, then red at a half: (191, 64, 64)
        EXPECT_NEAR(pixel[0], 191, 3);
        EXPECT_NEAR(pixel[1], 64, 3);
        EXPECT_NEAR(pixel[2], 64, 3);
    }
}

TEST_F(UiLayerGlTest, AStillFrameDrawsOnlyTheKeptLayer) {
    application->Frame(1.0 / 60.0);
    const int changed = backend.lastStats().drawCalls;
    application->Frame(1.0 / 60.0);
    const int still = backend.lastStats().drawCalls;
    EXPECT_LT(still, changed);
    left->color = vec4(0, 1, 0, 1);
    EXPECT_EQ(PixelAt({270, 960}), kGreen);
    EXPECT_GT(backend.lastStats().drawCalls, still);
}


// Red on its left half and blue on its right, so a turn shows which way the picture went.
std::shared_ptr<Sprite> HalvesSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = SpriteShape::Pixels;
    sprite->width = sprite->height = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) sprite->rgba.insert(sprite->rgba.end(), {std::uint8_t(x < 8 ? 255 : 0), 0, std::uint8_t(x < 8 ? 0 : 255), 255});
    }
    return sprite;
}

TEST_F(UiLayerGlTest, ATurnedPictureIsDrawnTurnedAndLeavesNothingWhereItWas) {
    right->gameObject().SetActive(false);
    left->sprite = HalvesSprite();
    left->color = vec4(1.0f);  // the picture untinted
    EXPECT_EQ(PixelAt({220, 960}), kRed);
    EXPECT_EQ(Read({320, 960}), kBlue);
    // A quarter turn anticlockwise: the left half goes to the bottom.
    left->transform().SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(PixelAt({270, 910}), kRed);
    EXPECT_EQ(Read({270, 1010}), kBlue);
    // An eighth of a turn: the corners of the upright square are empty now, and the turned
    // corners reach past its box (the dirty region is the turned one).
    left->transform().SetLocalRotation(Euler(0.0f, 0.0f, 45.0f));
    EXPECT_EQ(PixelAt({185, 1045}), kBlack);
    EXPECT_EQ(Read({355, 875}), kBlack);
    EXPECT_EQ(Read({270 - 130, 960}), kRed);
    EXPECT_EQ(Read({270 + 130, 960}), kBlue);
    // A child of a turned rect turns about its parent's pivot.
    left->sprite.reset();
    left->color = vec4(1, 0, 0, 1);
    Image* dot = MakeImage({100, 300}, vec4(0, 1, 0, 1));  // 200 above the parent's centre
    dot->transform().SetParent(&left->transform(), false);
    dot->gameObject().GetComponent<RectTransform>()->sizeDelta = {40, 40};
    left->transform().SetLocalRotation(Euler(0.0f, 0.0f, 180.0f));
    EXPECT_EQ(PixelAt({270, 960 - 200}), kGreen);
    EXPECT_EQ(Read({270, 960 + 200}), kBlack);
}

}  // namespace
}  // namespace engine
