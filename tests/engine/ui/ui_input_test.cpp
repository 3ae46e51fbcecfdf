#include "tests/engine/ui/ui_fixture.h"

#include <functional>

#include "engine/ui/graphic_look.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

using UiInputTest = UiFixture;

TEST_F(UiInputTest, HitTestFindsTheTopmostGraphicAndSkipsNonTargets) {
    Image& back = MakeImage("Back", {540, 960}, {600, 600});
    Image& front = MakeImage("Front", {540, 960}, {200, 200});
    EXPECT_EQ(world.ui().HitTest(Screen({540, 960})), &front);
    EXPECT_EQ(world.ui().HitTest(Screen({540, 1200})), &back);
    EXPECT_EQ(world.ui().HitTest(Screen({100, 100})), nullptr);
    front.raycastTarget = false;
    EXPECT_EQ(world.ui().HitTest(Screen({540, 960})), &back);
    canvas->sortingOrder = -1;  // one canvas alone: the order among its own graphics holds
    EXPECT_TRUE(world.ui().IsPointerOverUI(Screen({540, 960})));
}

// The hit list is kept between tests of a frame: each change to what is drawn, or in what
// order, shows in the very next test, with no frame in between.
TEST_F(UiInputTest, HitTestFollowsEachChangeToWhatIsDrawnAtOnce) {
    struct Scene {
        GameObject& holder;  // under the fixture's canvas
        Image& back;
        Image& front;  // over back, at the point tested
    };
    struct Case {
        const char* change;
        // Makes the change and returns what the point hits after it.
        std::function<Graphic*(Scene&)> apply;
    };
    // A canvas of its own sorted over the fixture's, its cover hit at the point tested.
    const auto CoverCanvas = [this]() -> GameObject& {
        GameObject& other = world.CreateObject("Other");
        other.AddComponent<RectTransform>();
        other.AddComponent<Canvas>()->sortingOrder = 1;
        Image& cover = MakeImage("Cover", {540, 960}, {800, 800}, &other.transform());
        EXPECT_EQ(world.ui().HitTest(Screen({540, 960})), &cover);
        return other;
    };
    const Case cases[] = {
        {"front turned off", [](Scene& s) -> Graphic* { return s.front.gameObject().SetActive(false), &s.back; }},
        {"holder turned off", [](Scene& s) -> Graphic* { return s.holder.SetActive(false), nullptr; }},
        {"front disabled", [](Scene& s) -> Graphic* { return s.front.SetEnabled(false), &s.back; }},
        {"front queued for destroy",
         [this](Scene& s) -> Graphic* { return world.Destroy(&s.front.gameObject()), &s.back; }},
        {"back moved last", [](Scene& s) -> Graphic* { return s.back.transform().SetAsLastSibling(), &s.back; }},
        {"holder moved off the point",
         [](Scene& s) -> Graphic* { return s.holder.GetComponent<RectTransform>()->anchoredPosition = {2000.0f, 0.0f}, nullptr; }},
        {"holder shrunk to a mask off the point",
         [](Scene& s) -> Graphic* {
             auto* rect = s.holder.GetComponent<RectTransform>();
             rect->pivot = vec2(0.0f);
             rect->sizeDelta = vec2(-1000.0f, -1800.0f);  // its corner keeps the images in place
             s.holder.AddComponent<RectMask2D>();
             return nullptr;
         }},
        {"a canvas over the fixture's sorted under it",
         [&](Scene& s) -> Graphic* {
             GameObject& other = CoverCanvas();
             other.GetComponent<Canvas>()->sortingOrder = -1;
             return &s.front;
         }},
        // The list is kept across changes to trees without a canvas: these move graphics
        // and canvases between the two kinds of tree.
        {"front moved out to a 3D root",
         [this](Scene& s) -> Graphic* {
             // Big enough to cover the point wherever it is laid out.
             s.front.gameObject().GetComponent<RectTransform>()->sizeDelta = vec2(4000.0f);
             s.front.transform().SetParent(&world.CreateObject("Other").transform(), false);
             return &s.back;
         }},
        {"an image moved in from a 3D root",
         [this](Scene& s) -> Graphic* {
             GameObject& other = world.CreateObject("Other");
             Image& cover = MakeImage("Cover", {540, 960}, {100, 100}, &other.transform());
             EXPECT_EQ(world.ui().HitTest(Screen({540, 960})), &s.front);
             cover.transform().SetParent(&s.holder.transform(), false);
             return &cover;
         }},
        {"a canvas over the fixture's put under a 3D object",
         [&](Scene& s) -> Graphic* {
             GameObject& other = CoverCanvas();
             GameObject& stage = world.CreateObject("Stage");
             other.transform().SetParent(&stage.transform(), false);
             world.Destroy(&stage);
             return &s.front;
         }},
        {"a canvas added to a 3D root holding an image",
         [this](Scene& s) -> Graphic* {
             GameObject& other = world.CreateObject("Other");
             other.AddComponent<RectTransform>();
             Image& cover = MakeImage("Cover", {540, 960}, {800, 800}, &other.transform());
             EXPECT_EQ(world.ui().HitTest(Screen({540, 960})), &s.front);
             other.AddComponent<Canvas>()->sortingOrder = 1;
             return &cover;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameObject& holder = world.CreateObject("Holder", &canvas->transform());
        holder.AddComponent<RectTransform>()->Stretch();
        Scene scene{holder, MakeImage("Back", {540, 960}, {600, 600}, &holder.transform()),
                    MakeImage("Front", {540, 960}, {200, 200}, &holder.transform())};
        ASSERT_EQ(world.ui().HitTest(Screen({540, 960})), &scene.front);
        Graphic* expected = c.apply(scene);
        EXPECT_EQ(world.ui().HitTest(Screen({540, 960})), expected);
        world.Destroy(&holder);
        world.Destroy(world.Find("Other"));
        Frame();
    }
}

TEST_F(UiInputTest, MaskClipsTouchesToItsRect) {
    Image& viewport = MakeImage("Viewport", {540, 960}, {400, 400});
    viewport.gameObject().AddComponent<RectMask2D>();
    Image& child = MakeImage("Child", {500, 500}, {400, 400}, &viewport.transform());  // pokes out to the upper right
    EXPECT_EQ(world.ui().HitTest(Screen({700, 1100})), &child);
    EXPECT_EQ(world.ui().HitTest(Screen({900, 1300})), nullptr);
}

// The 3D view's touch components each ask whether a finger is over the UI: within a frame they
// get one answer, and the next frame sees what changed under the finger.
TEST_F(UiInputTest, AFingerIsOverTheUiOrNotForAWholeFrame) {
    world.input().PressTouch(0, Screen({540, 960}));
    Frame();
    EXPECT_FALSE(world.ui().IsPointerOverUI(0));
    MakeImage("Panel", {540, 960}, {400, 400});
    EXPECT_FALSE(world.ui().IsPointerOverUI(0)) << "the frame's answer holds";
    EXPECT_TRUE(world.ui().IsPointerOverUI(Screen({540, 960}))) << "a point's own test sees the panel at once";
    Frame();
    EXPECT_TRUE(world.ui().IsPointerOverUI(0));
}

TEST_F(UiInputTest, TapOnAButtonClicksItOnce) {
    int clicks = 0;
    Button& button = MakeButton("Play", {540, 300}, {400, 160}, clicks);
    world.input().PressTouch(0, Screen({540, 300}));
    Frame();
    EXPECT_TRUE(button.pressed());
    EXPECT_NEAR(button.transform().localScale().x, 0.95f, 1e-6f);
    EXPECT_EQ(clicks, 0);
    world.input().ReleaseTouch(0, Screen({540, 300}));
    Frame();
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(button.transform().localScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, NoClickWhenReleasedOffTheButtonOrWhenDisabledOrCovered) {
    int clicks = 0;
    Button& button = MakeButton("Play", {540, 300}, {400, 160}, clicks);
    world.input().PressTouch(0, Screen({540, 300}));
    Frame();
    world.input().ReleaseTouch(0, Screen({540, 800}));
    Frame();
    EXPECT_EQ(clicks, 0);

    button.interactable = false;
    Tap({540, 300});
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    MakeImage("Cover", {540, 300}, {600, 300});
    Tap({540, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, ADisabledButtonThatSaysWhyAnswersATapButNeverClicks) {
    int clicks = 0, refusals = 0;
    Button& button = MakeButton("Play", {540, 300}, {400, 160}, clicks);
    button.onRefused = [&refusals] { ++refusals; };
    Tap({540, 300});
    EXPECT_EQ(refusals, 0) << "an interactable button clicks";
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Tap({540, 300});
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(button.transform().localScale().x, 1.0f) << "no pressed look";
    world.input().PressTouch(0, Screen({540, 300}));
    Frame();
    world.input().ReleaseTouch(0, Screen({540, 800}));
    Frame();
    EXPECT_EQ(refusals, 1) << "released off the button";
    button.gameObject().SetActive(false);
    Tap({540, 300});
    EXPECT_EQ(refusals, 1) << "a hidden button says nothing";
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, ButtonLooksDarkerWhilePressedAndFadedWhileDisabled) {
    int clicks = 0;
    Button& button = MakeButton("Play", {540, 300}, {400, 160}, clicks);
    Image& label = MakeImage("Icon", {0, 0}, {50, 50}, &button.transform());
    label.color = {1.0f, 0.5f, 0.2f, 1.0f};
    EXPECT_EQ(DisplayColor(label), label.color);
    world.input().PressTouch(0, Screen({540, 300}));
    Frame();
    EXPECT_NEAR(DisplayColor(label).r, kPressedShade, 1e-6f);
    EXPECT_NEAR(DisplayColor(label).g, 0.5f * kPressedShade, 1e-6f);
    EXPECT_EQ(DisplayColor(label).a, 1.0f);
    world.input().ReleaseTouch(0, Screen({540, 300}));
    Frame();
    button.interactable = false;
    EXPECT_EQ(vec3(DisplayColor(label)), vec3(label.color));
    EXPECT_NEAR(DisplayColor(label).a, kDisabledAlpha, 1e-6f);
}

TEST_F(UiInputTest, DragOverAScrollViewScrollsInsteadOfClicking) {
    Image& viewport = MakeImage("Viewport", {540, 960}, {800, 800});
    viewport.gameObject().AddComponent<RectMask2D>();
    auto* scroll = viewport.gameObject().AddComponent<ScrollRect>();
    GameObject& content = world.CreateObject("Content", &viewport.transform());
    auto* contentRect = content.AddComponent<RectTransform>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 3000};
    scroll->content = contentRect;
    scroll->inertia = false;
    int clicks = 0;
    Button& row = MakeButton("Row", {0, 0}, {0, 200}, clicks, &content.transform());
    auto* rowRect = row.gameObject().GetComponent<RectTransform>();
    rowRect->anchorMin = {0, 1};
    rowRect->anchorMax = {1, 1};
    rowRect->pivot = {0.5f, 1};
    // The row's centre sits 100 below the viewport's top (1360): at y 1260. A tap clicks it.
    Tap({540, 1260});
    EXPECT_EQ(clicks, 1);
    // A drag that starts on it scrolls and does not click.
    Drag({540, 1260}, {540, 1560});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll->contentPosition().y, 300.0f, 1e-3f);
    // Scrolled out of the viewport, the row takes no touches.
    Tap({540, 1560});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, ElasticScrollSpringsBackAndInertiaGlidesOn) {
    Image& viewport = MakeImage("Viewport", {540, 960}, {800, 800});
    auto* scroll = viewport.gameObject().AddComponent<ScrollRect>();
    GameObject& content = world.CreateObject("Content", &viewport.transform());
    auto* contentRect = content.AddComponent<RectTransform>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 3000};
    scroll->content = contentRect;
    // Pulled down past the top: springs back to the top.
    Drag({540, 1200}, {540, 900});
    EXPECT_LT(scroll->contentPosition().y, 0.0f);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(scroll->contentPosition().y, 0.0f, 1e-3f);
    // A quick flick upwards keeps moving after the finger lifts.
    Drag({540, 800}, {540, 1200}, 3);
    const float released = scroll->contentPosition().y;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(scroll->contentPosition().y, released + 10.0f);
    EXPECT_LE(scroll->contentPosition().y, 2200.0f + 1e-3f);
}

}  // namespace
}  // namespace engine
