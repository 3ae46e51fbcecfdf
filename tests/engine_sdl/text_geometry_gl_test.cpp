// The places the world gives for a text's letters are where the window draws them: each
// letter's ink lies within its place, and nothing is drawn outside the text's span.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_geometry.h"
#include "tests/support/gl_window_test.h"

namespace engine {
namespace {

// Draws one line of text in a real window and compares the pixels with the places that
// world.textGeometry() gives for the same Text, so drawing and layout can't drift apart unnoticed.
class TextGeometryGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        Transform* root = OpenCanvasWindow();
        // Skipping returns from SetUp and keeps the test body from running, so text is never used
        // while it is null.
        if (!root) GTEST_SKIP() << "no display: " << backend.error();
        GameObject& label = world.CreateObject("Label", root);
        label.AddComponent<RectTransform>()->SetAnchored(vec2(0.5f), vec2(0.0f), {900, 200});
        text = label.AddComponent<Text>();
        text->fontSize = 80;
        text->alignment = TextAnchor::MiddleLeft;
        text->text = "Mint tea";
    }
    // Columns of the window (x, screen pixels) with ink between the rows [bottom, top).
    std::vector<bool> InkColumns(const std::vector<std::uint8_t>& pixels, int bottom, int top) const {
        std::vector<bool> ink(kWidth, false);
        for (int y = std::max(0, bottom); y < std::min(kHeight, top); ++y) {
            // The rows asked for count up from the bottom, but the pixels are stored from the top
            // row down, four bytes each. Row 0 is therefore read from kHeight - 1. Only the red
            // byte is tested, which is enough for light text on a dark ground.
            const int row = kHeight - 1 - y;
            for (int x = 0; x < kWidth; ++x) {
                if (pixels[(static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4] > 128) ink[static_cast<size_t>(x)] = true;
            }
        }
        return ink;
    }

    Text* text = nullptr;
};

TEST_F(TextGeometryGlTest, EachLettersInkIsWithinItsLaidOutPlace) {
    Frames(2);
    const std::vector<std::uint8_t> pixels = ReadBackBuffer(kWidth, kHeight);
    const TextGeometry laid = world.textGeometry().Layout(*text);
    ASSERT_EQ(laid.characters.size(), 9u) << "eight letters and the caret";
    ASSERT_EQ(laid.lines.size(), 1u);
    const UiRect rect = text->gameObject().GetComponent<RectTransform>()->ScreenRect();
    // The laid-out places are relative to the rect's pivot, here its centre, so this is added to
    // turn them into window pixels.
    const vec2 pivot = rect.center();
    const int top = static_cast<int>(pivot.y + laid.lines[0].top);
    // The top bound is exclusive, so top + 1 keeps the row at top itself in the search.
    const std::vector<bool> ink = InkColumns(pixels, top - static_cast<int>(laid.lines[0].height), top + 1);
    const auto column = [&](float x) { return static_cast<int>(std::lround(pivot.x + x)); };
    const int first = column(laid.characters[0].cursor.x);
    const int caret = column(laid.characters[8].cursor.x);
    // Guards the checks below: if the places had all collapsed onto one point, the letter ranges
    // would mean nothing.
    ASSERT_GT(caret - first, 100);
    for (int x = 0; x < kWidth; ++x) {
        // Three pixels of slack on either side allow for smoothed edges and for ink that overhangs
        // a letter's advance.
        if (x < first - 3 || x > caret + 3) {
            EXPECT_FALSE(ink[static_cast<size_t>(x)]) << "ink outside the text at " << x;
        }
    }
    for (size_t i = 0; i < 8; ++i) {
        if (i == 4) continue;  // the space
        const int from = column(laid.characters[i].cursor.x);
        const int to = column(laid.characters[i].cursor.x + laid.characters[i].width);
        bool any = false;
        // One inked column between the letter's start and its end is enough. The end is exclusive,
        // as the next letter starts there.
        for (int x = std::max(0, from); x < std::min(kWidth, to); ++x) any = any || ink[static_cast<size_t>(x)];
        EXPECT_TRUE(any) << "letter " << i << " between " << from << " and " << to;
    }
}

}  // namespace
}  // namespace engine
