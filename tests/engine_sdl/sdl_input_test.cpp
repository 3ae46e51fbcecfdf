/*
 * Feeds hand-made SDL events to an SdlInput and checks what the World's input then reports as
 * touches, keys, scroll and text. The helpers pass each event to Handle at once, but the tests
 * read the result after Frame has stepped the world, so the order is send, step, assert. A touch
 * that ends is still listed for one frame as Ended and is gone in the next, hence the second step
 * after a release. Requests meant for the backend go another way: they are taken from SdlInput
 * itself and need no step.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/input/input.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/scene/world.h"
#include "tests/support/sdl_events.h"

namespace engine {
namespace {

// A high-DPI window: 540 x 960 points, 1080 x 1920 pixels.
class SdlInputTest : public ::testing::Test {
protected:
    // Gives two pixels per point. SDL counts y down from the top and touches count up from the
    // bottom, so a mouse event at (x, y) is expected at pixel (2x, 2 * (960 - y)).
    SdlInputTest() { sdl.SetGeometry({540, 960}, {1080, 1920}); }

    void Send(SDL_Event event) { sdl.Handle(event, world.input()); }
    // The device id in which matters: SDL_TOUCH_MOUSEID marks mouse events that SDL made from a
    // touch, while the default 0 stands for a real mouse.
    void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        Send(event);
    }
    void Motion(int x, int y) { Send(test_support::MouseMotion(x, y)); }
    void Wheel(float notches) { Send(test_support::MouseWheel(notches)); }
    void Key(SDL_Keycode code, Uint32 type = SDL_KEYDOWN) { Send(test_support::KeyEvent(code, type)); }
    void Frame() { world.Step(1.0 / 60.0); }
    // Looks a touch up by finger id, so a test with two fingers doesn't depend on their order in
    // the list. Gives null when no such finger is down.
    const Touch* Find(int finger) {
        for (const Touch& touch : world.input().touches()) {
            if (touch.fingerId == finger) return &touch;
        }
        return nullptr;
    }

    // gtest builds a new fixture for each test, so no held button, key or pending request carries
    // over from one test to the next.
    World world;
    SdlInput sdl;
};

TEST_F(SdlInputTest, LeftButtonIsTouchZeroInPixelsFromTheBottomLeft) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 900);
    Frame();
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Began);
    // x is 100 * 2 = 200, and y is (960 - 900) * 2 = 120.
    EXPECT_EQ(world.input().GetTouch(0).position, vec2(200, 120));
    Motion(110, 880);
    Frame();
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Moved);
    // The pointer is now at pixel (220, 160), so the delta from (200, 120) is in pixels too, and
    // moving up the window counts as positive.
    EXPECT_EQ(world.input().GetTouch(0).deltaPosition, vec2(20, 40));
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 880);
    Frame();
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAreIgnored) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 900, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(SdlInputTest, WheelIsScrollAndAPinchWithoutFingersAtTheMouse) {
    Motion(270, 480);  // pixel (540, 960)
    Wheel(1.0f);
    // Both wheel events arrive before the step, so they must add up to 1.5 notches in one frame
    // rather than the later one replacing the first.
    Wheel(0.5f);
    Frame();
    // No finger goes down, so nothing can take a wheel notch for a touch or a tap.
    EXPECT_EQ(world.input().touchCount(), 0);
    EXPECT_FLOAT_EQ(world.input().mouseScrollDelta(), 1.5f);
    EXPECT_FLOAT_EQ(world.input().pinchSpread(), 1.5f * SdlInput::kSpreadPerNotch);
    EXPECT_EQ(world.input().scrollPosition(), vec2(540, 960));
    Wheel(-3.0f);
    Frame();
    EXPECT_FLOAT_EQ(world.input().pinchSpread(), -3.0f * SdlInput::kSpreadPerNotch);
    // The pinch ends with the wheel: nothing is left over for the next frame.
    Frame();
    EXPECT_EQ(world.input().mouseScrollDelta(), 0.0f);
    EXPECT_EQ(world.input().pinchSpread(), 0.0f);
}

TEST_F(SdlInputTest, WheelOverTheUiIsTakenFromTheView) {
    world.input().AddScroll(2.0f, {10.0f, 10.0f}, 96.0f);
    // Nothing has settled yet, so this call must leave the waiting scroll alone: the spread of 96
    // is still there after BeginFrame. Only the same call made within the frame takes it.
    world.input().ConsumeScroll();
    world.input().BeginFrame(world.clock());
    EXPECT_EQ(world.input().pinchSpread(), 96.0f);  // taken per frame, after the phases settle
    world.input().ConsumeScroll();
    EXPECT_EQ(world.input().pinchSpread(), 0.0f);
    // Consuming takes the pinch from the view but leaves the raw scroll amount readable.
    EXPECT_EQ(world.input().mouseScrollDelta(), 2.0f);
}

TEST_F(SdlInputTest, RightDragMirrorsASecondFingerAboutTheScreenCentre) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 170, 380);  // pixel (340, 1160)
    Frame();
    ASSERT_EQ(world.input().touchCount(), 2);
    EXPECT_EQ(Find(0)->position, vec2(340, 1160));
    // The mirror about the centre (540, 960) is (1080 - 340, 1920 - 1160). After the motion the
    // first finger is at (240, 1260), so the second moves the opposite way, to (840, 660).
    EXPECT_EQ(Find(1)->position, vec2(740, 760));
    Motion(120, 330);
    Frame();
    EXPECT_EQ(Find(1)->position, vec2(840, 660));
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 120, 330);
    Frame();
    Frame();
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeIds) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's own finger id can be any number. The game sees a small one instead: the held left
    // button has 0, so this finger gets 1.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Send(finger);
    Frame();
    ASSERT_NE(Find(1), nullptr);
    // Finger coordinates are fractions of the window from the top left, so y is (1 - 0.25) * 1920
    // = 1440.
    EXPECT_EQ(Find(1)->position, vec2(540, 1440));
    finger.type = SDL_FINGERUP;
    Send(finger);
    Frame();
    EXPECT_EQ(Find(1)->phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, KeysAndTheBackendsRequests) {
    struct Case {
        SDL_Keycode code;
        // Qualified because the fixture's Key method hides the enum's name here. Key::Escape below
        // still works, since a name before :: is looked up among types and namespaces only.
        engine::Key key;
    };
    const Case cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_F1, Key::F1},
                          {SDLK_1, Key::Alpha1},      {SDLK_KP_2, Key::Alpha2},    {SDLK_3, Key::Alpha3},
                          {SDLK_F3, Key::F3},         {SDLK_F11, Key::F11},        {SDLK_F12, Key::F12}};
    for (const Case& c : cases) {
        Key(c.code);
        // Press and release are sent in separate frames, so that the key-down state can be seen
        // before the release clears it.
        Frame();
        EXPECT_TRUE(world.input().GetKeyDown(c.key)) << c.code;
        Key(c.code, SDL_KEYUP);
        Frame();
        EXPECT_FALSE(world.input().GetKey(c.key)) << c.code;
    }
    // Each request once, however often it is asked for.
    EXPECT_TRUE(sdl.TakeRequest(SdlInput::Request::Screenshot));
    EXPECT_TRUE(sdl.TakeRequest(SdlInput::Request::Fullscreen));
    EXPECT_TRUE(sdl.TakeRequest(SdlInput::Request::StatsOverlay));
    EXPECT_FALSE(sdl.TakeRequest(SdlInput::Request::Screenshot));
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(sdl.TakeRequest(SdlInput::Request::Screenshot));
}

TEST_F(SdlInputTest, TypedQuestionMarkIsTheHelpKeyOnAnyLayout) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "?");
    Send(event);
    Frame();
    EXPECT_TRUE(world.input().GetKeyDown(Key::Question));
    // No release event follows typed text, so the key has to drop by itself after one frame.
    Frame();
    EXPECT_FALSE(world.input().GetKeyDown(Key::Question));
}

TEST_F(SdlInputTest, TypedTextAndHeldBackspacesReachTheGameInTheNextFrame) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", "Tè");
    Send(event);
    Key(SDLK_BACKSPACE);
    SDL_Event repeat = test_support::KeyEvent(SDLK_BACKSPACE, SDL_KEYDOWN);
    // SDL sends further key-down events with repeat set while a key is held. Each one has to
    // delete another character, so it counts here like a press.
    repeat.key.repeat = 1;
    Send(repeat);
    Key(SDLK_BACKSPACE, SDL_KEYUP);
    EXPECT_EQ(world.input().inputString(), "");
    Frame();
    // The characters keep the order of the events: the typed text, then one \b for the press and
    // one for the repeat. The release adds nothing.
    EXPECT_EQ(world.input().inputString(), "Tè\b\b");
    Frame();
    EXPECT_EQ(world.input().inputString(), "");
}

TEST_F(SdlInputTest, SpaceHoldsAFingerAtTheCentreOfTheView) {
    Key(SDLK_SPACE);
    Key(SDLK_SPACE);  // a second press while held changes nothing
    Frame();
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(world.input().GetTouch(0).position, vec2(540, 960));
    // The mouse waits until Space lets go: two first fingers would fight.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    Key(SDLK_SPACE, SDL_KEYUP);
    Frame();
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Ended);
    // The left button is still down here, yet no touch appears: a press made while Space was held
    // is not picked up afterwards.
    Frame();
    EXPECT_EQ(world.input().touchCount(), 0);
}

}  // namespace
}  // namespace engine
