// The HUD at the window sizes a desktop player may choose: text stays readable, the layout
// keeps to the window, a landscape window keeps a portrait HUD column, and a high-DPI display
// draws the same layout at its pixel size.
#include "engine/query/object_walk.h"
#include "engine/ui/canvas.h"
#include "hud_fixture.h"

namespace {

// One window to test. The screen gets points times ratio in pixels: 360 x 640 at ratio 2 is a
// screen of 720 x 1280.
struct WindowCase {
    int width, height;  // window points
    float pixelRatio;
};

class HudWindowSizesTest : public HudFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    // The screen is sized before the scene boots, so the HUD is laid out for this window from its
    // first frame.
    HudWindowSizesTest() {
        const WindowCase& c = GetParam();
        world.screen().SetSize(static_cast<int>(static_cast<float>(c.width) * c.pixelRatio),
                               static_cast<int>(static_cast<float>(c.height) * c.pixelRatio));
        world.screen().SetPixelRatio(c.pixelRatio);
        Boot();
    }
};

TEST_P(HudWindowSizesTest, TextIsReadableAndTheHudKeepsToTheWindow) {
    const WindowCase& c = GetParam();
    const float width = static_cast<float>(world.screen().width());
    const float height = static_cast<float>(world.screen().height());
    // Counts the texts that were really measured; without the lower bound below, a walk that found
    // no text would pass.
    int texts = 0;
    engine::ForEachActiveComponent<engine::Text>(world, [&](engine::Text& text) {
        if (text.text.empty()) return;
        ++texts;
        // The limit is 12 window points, so it grows with the display: 12 pixels at ratio 1, 24 at
        // ratio 2.
        EXPECT_GE(text.DrawnPixelSize(), 12.0f * c.pixelRatio) << text.gameObject().name();
    });
    EXPECT_GT(texts, 20);
    const auto* canvas = world.Find("Canvas")->GetComponent<engine::Canvas>();
    const engine::UiRect hud = world.Find("Canvas")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(hud.min.x, 0.0f);
    EXPECT_GE(hud.min.y, 0.0f);
    // Half a pixel of slack allows for rounding in the layout's float arithmetic.
    EXPECT_LE(hud.max.x, width + 0.5f);
    EXPECT_LE(hud.max.y, height + 0.5f);
    // Landscape: a portrait column as tall as the window, in the middle.
    if (c.width > c.height) {
        // The column's width follows from the window's height and the canvas's widest aspect, not
        // from the window's width; at 1920 x 1080 its centre must lie at x = 960.
        EXPECT_NEAR(hud.size().x, height * canvas->maxAspect, 1.0f);
        EXPECT_NEAR(hud.center().x, width * 0.5f, 1.0f);
    } else {
        EXPECT_NEAR(hud.size().x, width, 0.5f);
    }
}

TEST_P(HudWindowSizesTest, ADenserDisplayDrawsTheSameLayoutAtItsPixelSize) {
    const WindowCase& c = GetParam();
    auto* x10 = Object("Canvas/BottomContainer/Face/X10Btn")->GetComponent<engine::RectTransform>();
    const engine::UiRect rect = x10->ScreenRect();
    // Size and ratio double together, so the window keeps its size in points: 540 x 960 at 1
    // becomes 1080 x 1920 at 2. Changing one alone would describe a different window, and the
    // layout could differ.
    world.screen().SetSize(world.screen().width() * 2, world.screen().height() * 2);
    world.screen().SetPixelRatio(c.pixelRatio * 2.0f);
    // No frame is stepped in between, so the rect must follow the new screen as soon as it is
    // asked for.
    const engine::UiRect dense = x10->ScreenRect();
    EXPECT_NEAR(dense.min.x, rect.min.x * 2.0f, 1.0f);
    EXPECT_NEAR(dense.min.y, rect.min.y * 2.0f, 1.0f);
    EXPECT_NEAR(dense.max.x, rect.max.x * 2.0f, 1.0f);
    EXPECT_NEAR(dense.max.y, rect.max.y * 2.0f, 1.0f);
    // And a click there reaches it.
    Click("Canvas/BottomContainer/Face/X10Btn");
    EXPECT_EQ(hud->lastXBtnIndex, 1);
}

// The last argument names each case. The ratio is part of the name because some sizes occur twice
// and test names must be unique, such as 360x640_at1 and 360x640_at2. It is cut to a whole number,
// as a decimal point is not allowed in a test name; two ratios of one size that differ only after
// the point would clash.
INSTANTIATE_TEST_SUITE_P(Windows, HudWindowSizesTest,
                         ::testing::Values(WindowCase{360, 640, 1.0f}, WindowCase{540, 960, 1.0f},
                                           WindowCase{1080, 2340, 1.0f}, WindowCase{1138, 640, 1.0f},
                                           WindowCase{1920, 1080, 1.0f}, WindowCase{360, 640, 2.0f},
                                           WindowCase{540, 960, 2.0f}, WindowCase{1920, 1080, 2.0f}),
                         [](const ::testing::TestParamInfo<WindowCase>& param) {
                             const WindowCase& c = param.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_at" +
                                    std::to_string(static_cast<int>(c.pixelRatio));
                         });

}  // namespace
