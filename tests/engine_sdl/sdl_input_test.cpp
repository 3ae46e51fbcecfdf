#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A high-DPI window: 540 x 960 points, 1080 x 1920 pixels.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { sdl.SetGeometry({540, 960}, {1080, 1920}); }

    void Send(SDL_Event event) { sdl.Handle(event, world.input(), now); }
    void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        Send(event);
    }
    void Motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Send(event);
    }
    void Wheel(float notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = notches;
        event.wheel.y = static_cast<Sint32>(notches);
        Send(event);
    }
    void Key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        Send(event);
    }
    void Frame() {
        now += 1.0 / 60.0;
        sdl.Update(world.input(), now);
        world.Step(1.0 / 60.0);
    }
    const Touch* Find(int finger) {
        for (const Touch& touch : world.input().touches()) {
            if (touch.fingerId == finger) return &touch;
        }
        return nullptr;
    }

    World world;
    SdlInput sdl;
    double now = 0.0;
};

TEST_F(SdlInputTest, LeftButtonIsTouchZeroInPixelsFromTheBottomLeft) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 900);
    Frame();
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(world.input().GetTouch(0).position, vec2(200, 120));
    Motion(110, 880);
    Frame();
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Moved);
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

TEST_F(SdlInputTest, WheelMakesATwoFingerPinchAboutTheMouse) {
    Motion(270, 480);  // pixel (540, 960)
    Wheel(1.0f);
    Frame();
    ASSERT_EQ(world.input().touchCount(), 2);
    const float startGap = glm::distance(Find(0)->position, Find(1)->position);
    EXPECT_EQ((Find(0)->position + Find(1)->position) * 0.5f, vec2(540, 960));
    Frame();
    const float spread = glm::distance(Find(0)->position, Find(1)->position);
    EXPECT_GT(spread, startGap);  // wheel up: the fingers move apart
    EXPECT_EQ(Find(1)->phase, TouchPhase::Moved);
    Wheel(-3.0f);
    Frame();
    EXPECT_LT(glm::distance(Find(0)->position, Find(1)->position), spread);
    EXPECT_NEAR(world.input().mouseScrollDelta(), -3.0f, 1e-6f);
    // A moment without the wheel lifts both fingers.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(SdlInputTest, RightDragMirrorsASecondFingerAboutTheScreenCentre) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 170, 380);  // pixel (340, 1160)
    Frame();
    ASSERT_EQ(world.input().touchCount(), 2);
    EXPECT_EQ(Find(0)->position, vec2(340, 1160));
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
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Send(finger);
    Frame();
    ASSERT_NE(Find(1), nullptr);
    EXPECT_EQ(Find(1)->position, vec2(540, 1440));
    finger.type = SDL_FINGERUP;
    Send(finger);
    Frame();
    EXPECT_EQ(Find(1)->phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, EscapeIsBackAndF12AsksForAScreenshot) {
    Key(SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(world.input().GetKeyDown(Key::Escape));
    EXPECT_FALSE(sdl.TakeScreenshotRequest());
    Key(SDLK_F12);
    Frame();
    EXPECT_TRUE(world.input().GetKeyDown(Key::F12));
    EXPECT_TRUE(sdl.TakeScreenshotRequest());
    EXPECT_FALSE(sdl.TakeScreenshotRequest());
}

}  // namespace
}  // namespace engine
