#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class UiWheelTest : public UiFixture {
protected:
    UiWheelTest() {
        Image& viewport = MakeImage("Viewport", {540, 960}, {800, 800});
        viewport.gameObject().AddComponent<RectMask2D>();
        scroll = viewport.gameObject().AddComponent<ScrollRect>();
        GameObject& content = world.CreateObject("Content", &viewport.transform());
        auto* rect = content.AddComponent<RectTransform>();
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->sizeDelta = {0, 1200};  // 400 more than the viewport shows
        scroll->content = rect;
        MakeButton("Other", {540, 1700}, {400, 100}, clicks);
    }
    // Wheel notches at a reference point, as the desktop backend reports them.
    void Wheel(float notches, vec2 reference) {
        world.input().AddScroll(notches, Screen(reference), notches * 48.0f);
        Frame();
    }

    ScrollRect* scroll = nullptr;
    int clicks = 0;
};

TEST_F(UiWheelTest, WheelOverAScrollViewScrollsItAndStopsAtItsEnds) {
    Wheel(-1.0f, {540, 960});  // wheel down: further down the list
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, scroll->wheelStep);
    EXPECT_EQ(world.input().pinchSpread(), 0.0f);  // the view does not zoom as well
    Wheel(-5.0f, {540, 960});
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, 400.0f);
    Wheel(1.0f, {540, 960});
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, 400.0f - scroll->wheelStep);
    Wheel(9.0f, {540, 960});
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, 0.0f);
}

TEST_F(UiWheelTest, WheelOverOtherUiDoesNothingAndOverTheViewPinches) {
    Wheel(2.0f, {540, 1700});
    EXPECT_EQ(world.input().pinchSpread(), 0.0f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scroll->contentPosition().y, 0.0f);
    Wheel(2.0f, {540, 100});
    EXPECT_FLOAT_EQ(world.input().pinchSpread(), 96.0f);
    EXPECT_EQ(world.input().touchCount(), 0);
}

class CanvasShapeTest : public UiFixture {};

TEST_F(CanvasShapeTest, WideScreensKeepAPortraitColumnInTheMiddle) {
    canvas->maxAspect = Canvas::kReference.x / Canvas::kReference.y;
    Image& corner = MakeImage("Corner", {50, 50}, {100, 100});
    world.screen().SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1080.0f / 1920.0f);
    EXPECT_NEAR(canvas->size().x, 1080.0f, 1e-3f);
    const UiRect rect = corner.gameObject().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.min.x, 656.0f, 1e-3f);  // (1920 - 607.5) / 2, floored
    EXPECT_NEAR(rect.min.y, 0.0f, 1e-3f);
    EXPECT_EQ(world.ui().HitTest(rect.center()), &corner);
    EXPECT_EQ(world.ui().HitTest({50.0f, 50.0f}), nullptr);  // left of the column: the 3D view's
    // A portrait screen is the same with or without the column.
    world.screen().SetSize(540, 960);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->screenOffset(), vec2(0.0f));
}

TEST_F(CanvasShapeTest, TextIsNeverDrawnUnderTwelvePointsAndHighDpiKeepsTheLayout) {
    GameObject& object = world.CreateObject("Label", &canvas->transform());
    object.AddComponent<RectTransform>()->SetAnchored(vec2(0.5f), vec2(0.0f), {600, 60});
    auto* text = object.AddComponent<Text>();
    text->fontSize = 28;
    struct Case {
        int width, height;
        float pixelRatio;
        int pixels;
        float textScale = 1.0f;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 35, 1.25f},  // the player's text size scales every text
        {540, 960, 1.0f, 21, 1.5f},
        {360, 640, 1.0f, 14, 1.5f},     // and is reckoned before the 12-point floor
        {1080, 1920, 1.0f, 28},  // the reference
        {540, 960, 1.0f, 14},    // half
        {360, 640, 1.0f, 12},    // a third would be 9.3: held at 12
        {1138, 640, 1.0f, 12},   // landscape, as tall as the smallest window
        {1080, 1920, 2.0f, 28},  // 540 x 960 points on a doubling display: the same as half, doubled
        {720, 1280, 2.0f, 24},   // 360 x 640 points doubled: 12 points are 24 pixels
    };
    for (const Case& c : cases) {
        world.screen().SetSize(c.width, c.height);
        world.screen().SetPixelRatio(c.pixelRatio);
        world.SetTextScale(c.textScale);
        EXPECT_EQ(text->DrawnPixelSize(), c.pixels) << c.width << " x " << c.height << " @" << c.pixelRatio << " x" << c.textScale;
    }
    // Same layout on a high-DPI screen: every rect is the normal one times the ratio.
    world.screen().SetSize(540, 960);
    world.screen().SetPixelRatio(1.0f);
    const UiRect normal = object.GetComponent<RectTransform>()->ScreenRect();
    world.screen().SetSize(1080, 1920);
    world.screen().SetPixelRatio(2.0f);
    const UiRect dense = object.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_EQ(dense.min, normal.min * 2.0f);
    EXPECT_EQ(dense.max, normal.max * 2.0f);
}

}  // namespace
}  // namespace engine
