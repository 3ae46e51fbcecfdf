// The keyboard and controller focus: which buttons take part, where it starts, the reading
// order of Tab, the arrows' nearest neighbour, a scroll view's rows brought into view, and the
// controller's buttons and stick acting through the same keys.
#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_focus.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class UiFocusTest : public UiFixture {
protected:
    // Press and release each get a frame of their own, so the world sees the key go down and come
    // up, and the same key can be pressed again next. The method hides the enum's name in this
    // class, so the parameter is written engine::Key; Key::Enter still works, as a name before ::
    // is looked up only among types and namespaces.
    void Key(engine::Key key) {
        world.input().PressKey(key);
        Frame();
        world.input().ReleaseKey(key);
        Frame();
    }
    void Pad(PadButton button) {
        world.input().PressPadButton(button);
        Frame();
        world.input().ReleasePadButton(button);
        Frame();
    }
    std::string Focused() { return world.focus().focused() ? world.focus().focused()->gameObject().name() : "none"; }

    // The buttons' listeners hold references to these counters. The scroll view test needs all
    // six: five rows and the button below.
    int clicks[6] = {};
};

TEST_F(UiFocusTest, TheFirstKeyShowsTheLargestButtonAndEnterPressesIt) {
    MakeButton("Small", {200.0f, 1600.0f}, {100.0f, 100.0f}, clicks[0]);
    MakeButton("Main", {540.0f, 800.0f}, {600.0f, 160.0f}, clicks[1]);
    Frame();
    EXPECT_FALSE(world.focus().ringShown());
    Key(Key::Enter);
    EXPECT_TRUE(world.focus().ringShown());
    EXPECT_EQ(Focused(), "Main");
    EXPECT_EQ(clicks[1], 0) << "the first key only shows the focus";
    Key(Key::Enter);
    EXPECT_EQ(clicks[1], 1);
    // The ring is in screen pixels, half the reference ones: the centre 540 becomes 270, the width
    // 600 becomes 300, and the margin, halved too, is added on both sides.
    const UiRect ring = world.focus().ringRect();
    EXPECT_NEAR(ring.center().x, 270.0f, 0.5f);
    EXPECT_NEAR(ring.size().x, 300.0f + 2.0f * UiFocus::kRingMargin * 0.5f, 0.5f);
    Tap({200.0f, 1600.0f});
    EXPECT_FALSE(world.focus().ringShown()) << "a touch hides the ring";
    // The ring's object is kept and switched off, so it has to be looked up among the inactive
    // ones.
    EXPECT_FALSE(world.FindIncludingInactive("FocusRing")->activeSelf());
}

TEST_F(UiFocusTest, RankWinsOverSizeAndTabGoesInReadingOrderRoundTheEnd) {
    MakeButton("TopLeft", {200.0f, 1600.0f}, {100.0f, 100.0f}, clicks[0]);
    // Three pixels higher than TopLeft: sorting strictly by height would put this one first.
    MakeButton("TopRight", {800.0f, 1603.0f}, {100.0f, 100.0f}, clicks[1]);
    Button& ranked = MakeButton("Bottom", {540.0f, 300.0f}, {100.0f, 100.0f}, clicks[2]);
    MakeButton("Big", {540.0f, 900.0f}, {500.0f, 300.0f}, clicks[3]);
    // Outranks Big, which has fifteen times its area.
    ranked.focusRank = 1;
    Frame();
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "Bottom");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "TopLeft") << "round the end";
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "TopRight") << "a row a few pixels apart reads left to right";
    // Shift is pressed directly because Key would release it again before Tab went down.
    world.input().PressKey(Key::Shift);
    Key(Key::Tab);
    world.input().ReleaseKey(Key::Shift);
    EXPECT_EQ(Focused(), "TopLeft");
}

TEST_F(UiFocusTest, ArrowsGoToTheNearestThatWayAndStopAtTheEdge) {
    MakeButton("Centre", {540.0f, 960.0f}, {100.0f, 100.0f}, clicks[0]).focusRank = 1;
    MakeButton("Up", {600.0f, 1300.0f}, {100.0f, 100.0f}, clicks[1]);
    MakeButton("FarUpLeft", {100.0f, 1200.0f}, {100.0f, 100.0f}, clicks[2]);
    MakeButton("Right", {900.0f, 900.0f}, {100.0f, 100.0f}, clicks[3]);
    Frame();
    // The first key only shows the focus, on the ranked button, and does not move it down.
    Key(Key::Down);
    ASSERT_EQ(Focused(), "Centre");
    // FarUpLeft is nearer in height, 240 against 340 between centres, but lies 440 to the side
    // where Up lies 60, so Up wins.
    Key(Key::Up);
    EXPECT_EQ(Focused(), "Up") << "sideways distance counts double";
    Key(Key::Up);
    EXPECT_EQ(Focused(), "Up") << "nothing further up";
    Key(Key::Down);
    Key(Key::Right);
    EXPECT_EQ(Focused(), "Right");
}

TEST_F(UiFocusTest, APopUpsBackdropTakesTheFocusToItsButtonsAndBackWhenItGoes) {
    MakeButton("Screen", {540.0f, 960.0f}, {800.0f, 400.0f}, clicks[0]);
    Frame();
    Key(Key::Tab);
    ASSERT_EQ(Focused(), "Screen");
    // As large as the whole canvas and made after the button, so it covers the screen beneath.
    Image& backdrop = MakeImage("PopUp", {540.0f, 960.0f}, {1080.0f, 1920.0f});
    MakeButton("Ok", {540.0f, 700.0f}, {400.0f, 120.0f}, clicks[1], &backdrop.transform());
    Frame();
    EXPECT_EQ(Focused(), "Ok") << "the covered button lets the focus go to the pop-up";
    // Screen's centre is 260 above Ok's, so only the backdrop keeps the arrow from reaching it.
    Key(Key::Up);
    EXPECT_EQ(Focused(), "Ok") << "the screen beneath cannot be reached";
    world.Destroy(&backdrop.gameObject());
    // The return of the focus is checked after two frames, not after one.
    Frame();
    Frame();
    EXPECT_EQ(Focused(), "Screen");
}

TEST_F(UiFocusTest, DownWalksAScrollViewsRowsAndScrollsEachIntoView) {
    GameObject& view = world.CreateObject("List", &canvas->transform());
    auto* viewRect = view.AddComponent<RectTransform>();
    viewRect->SetAnchored(vec2(0.0f), {540.0f, 1000.0f}, {800.0f, 400.0f});
    viewRect->pivot = vec2(0.5f);
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    auto* scroll = view.AddComponent<ScrollRect>();
    scroll->movementType = MovementType::Unrestricted;
    GameObject& content = world.CreateObject("Content", &view.transform());
    auto* contentRect = content.AddComponent<RectTransform>();
    // Pinned by its top edge to the view's top, so the content's 1000 pixels hang down past the
    // view's 400.
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = vec2(0.5f, 1.0f);
    contentRect->sizeDelta = {800.0f, 1000.0f};
    scroll->content = contentRect;
    // Five rows of 200 under the view's top edge: two show.
    for (int i = 0; i < 5; ++i) {
        Button& row = MakeButton(("Row" + std::to_string(i)).c_str(), {400.0f, 900.0f - 200.0f * static_cast<float>(i)},
                                 {700.0f, 180.0f}, clicks[i], &content.transform());
        // The rows are all the same size, so the rank settles which one the focus starts on.
        if (i == 0) row.focusRank = 1;
    }
    // Before any scrolling Row4 lies at this very centre, (540, 300), hidden by the view. Choosing
    // by distance among what shows would leave the list after Row1 and land here.
    MakeButton("Below", {540.0f, 300.0f}, {300.0f, 100.0f}, clicks[5]);
    Frame();
    Key(Key::Down);
    ASSERT_EQ(Focused(), "Row0");
    for (int i = 1; i < 5; ++i) {
        Key(Key::Down);
        EXPECT_EQ(Focused(), "Row" + std::to_string(i)) << "the list first";
        // Read after the two frames of Key, by which time the scrolling must be done. Both rects
        // are in screen pixels, and the 0.01 allows for rounding.
        const UiRect row = world.focus().focused()->gameObject().GetComponent<RectTransform>()->ScreenRect();
        const UiRect port = viewRect->ScreenRect();
        EXPECT_GE(row.min.y, port.min.y - 0.01f) << "row " << i << " scrolled into view";
        EXPECT_LE(row.max.y, port.max.y + 0.01f);
    }
    Key(Key::Down);
    EXPECT_EQ(Focused(), "Below") << "then what lies below the list";
    Key(Key::Enter);
    EXPECT_EQ(clicks[5], 1);
}

TEST_F(UiFocusTest, TheControllerMovesAndPressesThroughTheSameKeys) {
    MakeButton("Top", {540.0f, 1400.0f}, {300.0f, 100.0f}, clicks[0]);
    MakeButton("Bottom", {540.0f, 600.0f}, {600.0f, 200.0f}, clicks[1]);
    world.input().SetPadName("Test pad");
    Frame();
    // This first press only shows the focus, on the larger button, as Enter does; the single click
    // counted further down confirms that it pressed nothing.
    Pad(PadButton::A);
    EXPECT_EQ(Focused(), "Bottom");
    Pad(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "Top");
    // The left stick past half-way is a press of the arrow, held until it comes back.
    world.input().SetPadStick(PadStick::Left, {0.0f, -0.9f});
    Frame();
    EXPECT_EQ(Focused(), "Bottom");
    // Past half-way is needed to press but only a third to stay held, so a stick at 0.4 neither
    // lets go nor presses anew.
    world.input().SetPadStick(PadStick::Left, {0.0f, -0.4f});
    Frame();
    EXPECT_TRUE(world.input().GetKey(Key::Down)) << "still held above a third";
    world.input().SetPadStick(PadStick::Left, {0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(world.input().GetKey(Key::Down));
    Pad(PadButton::A);
    EXPECT_EQ(clicks[1], 1);
    // X taps the centre of the view, which leaves the ring where it is.
    world.input().PressPadButton(PadButton::X);
    Frame();
    EXPECT_EQ(world.input().touchCount(), 1);
    // The centre of the 540 by 960 screen, which is (540, 960) in reference pixels and falls
    // between the two buttons, so the touch presses neither.
    EXPECT_EQ(world.input().GetTouch(0).position, vec2(270.0f, 480.0f));
    world.input().ReleasePadButton(PadButton::X);
    Frame();
    // Unlike a finger's tap, which hides the ring in the first test, this touch comes from the
    // controller and leaves it shown.
    EXPECT_TRUE(world.focus().ringShown());
}

TEST(PadKeys, EachButtonStandsForItsKey) {
    // Several buttons may share a key, as B and Start do; Y gives Key::Count rather than a key to
    // press.
    const std::pair<PadButton, Key> cases[] = {
        {PadButton::A, Key::Enter},          {PadButton::B, Key::Escape},          {PadButton::Start, Key::Escape},
        {PadButton::Back, Key::F1},          {PadButton::LeftShoulder, Key::Alpha1}, {PadButton::RightShoulder, Key::Alpha2},
        {PadButton::RightTrigger, Key::Alpha3}, {PadButton::DpadUp, Key::Up},      {PadButton::DpadLeft, Key::Left},
        {PadButton::X, Key::Space},          {PadButton::Y, Key::Count},
    };
    // The button's number is printed so that a failure tells which pair is wrong.
    for (const auto& [button, key] : cases) EXPECT_EQ(Input::PadKey(button), key) << static_cast<int>(button);
}

}  // namespace
}  // namespace engine
