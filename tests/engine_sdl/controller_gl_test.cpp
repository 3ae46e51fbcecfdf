// A game controller plugged into the window (SDL's virtual joystick, as a real one arrives
// through the GameController API): each button acts as its key, the sticks move the focus and
// turn the view, unplugging lets go of everything; and the focus ring it moves is drawn in
// the atom cyan round the focused control. The frames are saved for people to see.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_factory.h"
#include "engine/ui/ui_focus.h"
#include "tests/support/gl_window_test.h"

namespace engine {
namespace {

class ControllerGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        canvas = OpenCanvasWindow();
        if (!canvas) GTEST_SKIP() << "no display: " << backend.error();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        Frames(2);
    }
    void TearDown() override {
        if (pad) SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(0);
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
        Frames(1);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
        Frames(1);
    }
    engine::Button& MakeButton(const char* name, vec2 centre, vec2 size) {
        GameObject& object = world.CreateObject(name, canvas);
        object.AddComponent<RectTransform>()->SetAnchored(vec2(0.0f), centre, size);
        object.GetComponent<RectTransform>()->pivot = vec2(0.5f);
        auto* image = object.AddComponent<Image>();
        image->sprite = MakeUiSprite("UI/RoundedRect");
        image->color = vec4(0.15f, 0.2f, 0.35f, 1.0f);
        return *object.AddComponent<engine::Button>();
    }
    void Save(const char* name) {
        const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/" + name;
        EXPECT_TRUE(WritePng(file, kWidth, kHeight, ReadBackBuffer(kWidth, kHeight))) << file;
    }

    Transform* canvas = nullptr;
    SDL_Joystick* pad = nullptr;
};

TEST_F(ControllerGlTest, EachButtonActsAsItsKeyAndUnpluggingLetsGo) {
    EXPECT_EQ(world.input().padName(), "Virtual pad") << "the controller is opened as it is plugged in";
    struct Case {
        SDL_GameControllerButton button;
        Key key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::Enter},          {SDL_CONTROLLER_BUTTON_B, Key::Escape},
        {SDL_CONTROLLER_BUTTON_START, Key::Escape},     {SDL_CONTROLLER_BUTTON_BACK, Key::F1},
        {SDL_CONTROLLER_BUTTON_X, Key::Space},          {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Alpha1},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Alpha2}, {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    };
    for (const Case& c : cases) {
        Button(c.button, true);
        EXPECT_TRUE(world.input().GetKey(c.key)) << SDL_GameControllerGetStringForButton(c.button);
        Button(c.button, false);
        EXPECT_FALSE(world.input().GetKey(c.key)) << SDL_GameControllerGetStringForButton(c.button);
    }
    // X also taps the centre of the view (the sky).
    Button(SDL_CONTROLLER_BUTTON_X, true);
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).position, vec2(kWidth / 2.0f, kHeight / 2.0f));
    Button(SDL_CONTROLLER_BUTTON_X, false);
    // The right trigger is xMax once pressed past half-way (a virtual trigger's raw range is
    // the whole axis, which the controller's mapping turns into 0 to 1).
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_TRUE(world.input().GetKey(Key::Alpha3));
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    EXPECT_FALSE(world.input().GetKey(Key::Alpha3));
    // The left stick holds an arrow; the right stick turns and zooms (SDL's y points down).
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_TRUE(world.input().GetKey(Key::Down));
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, -16384);
    EXPECT_FLOAT_EQ(world.input().GetAxis("Turn X"), -1.0f);
    EXPECT_NEAR(world.input().GetAxis("Turn Y"), 0.5f, 0.01f);
    EXPECT_GT(world.input().pinchSpread(), 0.0f) << "up zooms in";
    Button(SDL_CONTROLLER_BUTTON_A, true);
    SDL_JoystickClose(pad);
    pad = nullptr;
    SDL_JoystickDetachVirtual(0);
    Frames(2);
    EXPECT_EQ(world.input().padName(), "");
    EXPECT_FALSE(world.input().GetKey(Key::Enter)) << "a pulled controller's buttons let go";
    EXPECT_FALSE(world.input().GetKey(Key::Down));
    EXPECT_EQ(world.input().GetAxis("Turn X"), 0.0f);
}

TEST_F(ControllerGlTest, TheDpadMovesACyanRingRoundTheFocusedControl) {
    MakeButton("Top", {540, 1300}, {600, 160});
    engine::Button& bottom = MakeButton("Bottom", {540, 700}, {700, 220});
    Frames(2);
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    ASSERT_EQ(world.focus().focused(), &bottom);
    Frames(2);
    std::vector<std::uint8_t> frame = ReadBackBuffer(kWidth, kHeight);
    // Half scale: the bottom button's top edge is at 405 px; the ring's stroke lies just above.
    const auto cyan = [](const std::uint8_t* p) { return p[0] < 120 && p[1] > 150 && p[2] > 200; };
    int ringPixels = 0;
    for (int y = 405; y < 418; ++y) ringPixels += cyan(PixelAt(frame, kWidth / 2, y)) ? 1 : 0;
    EXPECT_GE(ringPixels, 2) << "a stroke of about 2 window pixels";
    EXPECT_FALSE(cyan(PixelAt(frame, kWidth / 2, 350))) << "the inside of the control is its own";
    Save("focus_ring_engine.png");
    // Up eases the ring to the other control within a few frames.
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    const float start = world.focus().ringRect().center().y;
    Frames(1);
    const float moving = world.focus().ringRect().center().y;
    Frames(30);
    const float done = world.focus().ringRect().center().y;
    EXPECT_GT(moving, start);
    EXPECT_NEAR(done, 650.0f, 0.5f);
}

}  // namespace
}  // namespace engine
