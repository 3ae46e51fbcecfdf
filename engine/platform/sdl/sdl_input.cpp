/*
 * Turns SDL's mouse, touch, keyboard, text and controller events into calls on the engine's Input,
 * with positions in drawable pixels counted up from the bottom left. SdlBackend::PollEvents drains
 * the queue into Handle, which picks a handler by event type; SetGeometry supplies the sizes the
 * positions are scaled by, so it has to follow every resize. The left button, the right-drag pinch
 * and Space act as touches too: leftDown_, pinch_ and spaceHeld_ exclude one another, and
 * FreeFingerId steers real touches around the ids they hold. F3, F11 and F12 are also latched in
 * requests_ until the backend collects them with TakeRequest.
 */
#include "engine/platform/sdl/sdl_input.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/input/input.h"

namespace engine {
namespace {

// Touch ids the mouse plays: the left button is the first finger alone, a right-drag pinch is
// both.
constexpr int kMouseFinger = 0;
constexpr int kPinchFinger = 1;

}  // namespace

// Sizes are raised to at least 1, so ToPixels never divides by zero when a window reports 0 x 0.
void SdlInput::SetGeometry(vec2 windowSize, vec2 drawableSize) {
    window_ = glm::max(windowSize, vec2(1.0f));
    drawable_ = glm::max(drawableSize, vec2(1.0f));
}

// Scales window points to drawable pixels and flips y, which SDL counts down from the top. With a
// 540 x 960 window on a 1080 x 1920 drawable, (10, 20) becomes (20, 1880).
vec2 SdlInput::ToPixels(float x, float y) const {
    const vec2 scale = drawable_ / window_;
    return {x * scale.x, drawable_.y - y * scale.y};
}

// The lowest id held by neither the mouse, the pinch, Space nor another touch. With the left
// button down, two touches get 1 and 2; once the first lifts, the next touch gets 1 again.
int SdlInput::FreeFingerId() const {
    std::set<int> used;
    if (leftDown_) used.insert(kMouseFinger);
    if (pinch_ != Pinch::None) used.insert({kMouseFinger, kPinchFinger});
    if (spaceHeld_) used.insert(Input::kPadFinger);
    for (const auto& [id, finger] : fingers_) used.insert(finger);
    int id = 0;
    while (used.count(id)) ++id;
    return id;
}

// The second finger mirrors the mouse through pinchCentre_, so moving the mouse away from the
// centre spreads the pair. Around (540, 960), a mouse at (640, 960) puts the other finger at (440,
// 960).
void SdlInput::PlacePinch(Input& input, bool press) {
    const vec2 first = mouse_;
    const vec2 second = 2.0f * pinchCentre_ - mouse_;
    if (press) {
        input.PressTouch(kMouseFinger, first);
        input.PressTouch(kPinchFinger, second);
    } else {
        input.MoveTouch(kMouseFinger, first);
        input.MoveTouch(kPinchFinger, second);
    }
}

// Lifts both fingers where PlacePinch would put them for the current mouse_, so the caller updates
// mouse_ first.
void SdlInput::EndPinch(Input& input) {
    if (pinch_ == Pinch::None) return;
    input.ReleaseTouch(kMouseFinger, mouse_);
    input.ReleaseTouch(kPinchFinger, 2.0f * pinchCentre_ - mouse_);
    pinch_ = Pinch::None;
}

void SdlInput::HandleButton(const SDL_MouseButtonEvent& button, bool down, Input& input) {
    if (button.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as finger events
    mouse_ = ToPixels(static_cast<float>(button.x), static_cast<float>(button.y));
    // A left press during a pinch or while Space is held is dropped and leaves leftDown_ false, so
    // its later release sends nothing either.
    if (button.button == SDL_BUTTON_LEFT && pinch_ == Pinch::None && !spaceHeld_) {
        if (down && !leftDown_) input.PressTouch(kMouseFinger, mouse_);
        if (!down && leftDown_) input.ReleaseTouch(kMouseFinger, mouse_);
        leftDown_ = down;
    } else if (button.button == SDL_BUTTON_RIGHT) {
        if (down && !leftDown_ && pinch_ == Pinch::None && !spaceHeld_) {
            pinch_ = Pinch::RightDrag;
            // Fixed for the whole drag: a resize in between does not move the centre.
            pinchCentre_ = drawable_ * 0.5f;
            PlacePinch(input, true);
        } else if (!down && pinch_ == Pinch::RightDrag) {
            EndPinch(input);
        }
    }
}

void SdlInput::HandleMotion(const SDL_MouseMotionEvent& motion, Input& input) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    mouse_ = ToPixels(static_cast<float>(motion.x), static_cast<float>(motion.y));
    if (leftDown_) input.MoveTouch(kMouseFinger, mouse_);
    if (pinch_ == Pinch::RightDrag) PlacePinch(input, false);
}

void SdlInput::HandleWheel(const SDL_MouseWheelEvent& wheel, Input& input) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // "Natural" scrolling reports flipped notches; up is always away from the player here.
    const float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    // A purely horizontal scroll has no vertical notches and ends here.
    if (notches == 0.0f) return;
    // Wheel up spreads the fingers (zoom in), down closes them.
    input.AddScroll(notches, mouse_, notches * kSpreadPerNotch);
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Input& input) {
    // SDL gives touches as fractions of the window with y down, so no window size is needed:
    // (0.25, 0.25) on 1080 x 1920 is (270, 1440).
    const vec2 position(finger.x * drawable_.x, (1.0f - finger.y) * drawable_.y);
    if (finger.type == SDL_FINGERDOWN) {
        const int id = FreeFingerId();
        fingers_[finger.fingerId] = id;
        input.PressTouch(id, position);
        return;
    }
    const auto it = fingers_.find(finger.fingerId);
    // A finger whose press was not recorded has no engine id to move or release.
    if (it == fingers_.end()) return;
    if (finger.type == SDL_FINGERMOTION) {
        input.MoveTouch(it->second, position);
        return;
    }
    // What remains is the finger lifting; erasing the entry gives its id back to FreeFingerId.
    input.ReleaseTouch(it->second, position);
    fingers_.erase(it);
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key, Input& input) {
    // A held backspace keeps deleting, as in any text field.
    if (key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_BACKSPACE) input.AddText("\b");
    // Has to come after the backspace line, which wants the repeats; everything below acts once
    // per physical press.
    if (key.repeat) return;
    static const std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_F12, Key::F12},     {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_LCTRL, Key::LeftControl}, {SDLK_F1, Key::F1},    {SDLK_F3, Key::F3},
        {SDLK_F11, Key::F11},       {SDLK_1, Key::Alpha1},       {SDLK_KP_1, Key::Alpha1}, {SDLK_2, Key::Alpha2},
        {SDLK_KP_2, Key::Alpha2},   {SDLK_3, Key::Alpha3},       {SDLK_KP_3, Key::Alpha3}, {SDLK_LALT, Key::LeftAlt},
        {SDLK_m, Key::M},           {SDLK_TAB, Key::Tab},        {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift},
        {SDLK_KP_ENTER, Key::Enter},
    };
    static const std::pair<Key, Request> kRequests[] = {
        {Key::F12, Request::Screenshot}, {Key::F11, Request::Fullscreen}, {Key::F3, Request::StatsOverlay}};
    const bool down = key.type == SDL_KEYDOWN;
    for (const auto& [code, engineKey] : kKeys) {
        if (key.keysym.sym != code) continue;
        // Space's tap at the centre (Input's) waits while the mouse holds the first finger.
        if (engineKey == Key::Space) {
            // Skips a Space press while the mouse is busy, and also the release of such a press:
            // spaceHeld_ stayed false, so down == spaceHeld_ holds when the key comes up.
            if (down == spaceHeld_ || (down && (leftDown_ || pinch_ != Pinch::None))) continue;
            spaceHeld_ = down;
        }
        if (!down) {
            input.ReleaseKey(engineKey);
        } else {
            input.PressKey(engineKey);
        }
        for (const auto& [requestKey, request] : kRequests) {
            // Only the press sets the flag; it stays set until TakeRequest clears it.
            if (down && requestKey == engineKey) requests_[static_cast<int>(request)] = true;
        }
    }
}

// "?" sits on different keys in different layouts; the typed character is the same everywhere.
void SdlInput::HandleText(const SDL_TextInputEvent& text, Input& input) {
    input.AddText(text.text);
    if (std::string_view(text.text) != "?") return;
    // Typed text has no key-up of its own, so press and release are sent together.
    input.PressKey(Key::Question);
    input.ReleaseKey(Key::Question);
}

// Must run before the controller subsystem quits, as in SdlBackend's destructor, because the
// handles belong to it.
void SdlInput::CloseControllers() {
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    controllers_.clear();
}

// Takes a device index, which shifts as devices come and go, so controllers_ is keyed by the
// instance id, the number later events carry.
void SdlInput::AddController(int deviceIndex, Input& input) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(id)) {
        SDL_GameControllerClose(controller);  // opened twice: SDL counts the references
        return;
    }
    controllers_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    input.SetPadName(name && *name ? name : "Controller");
}

void SdlInput::RemoveController(SDL_JoystickID id, Input& input) {
    const auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    // What it held lets go, so no key stays down after the cable is pulled.
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) input.ReleasePadButton(static_cast<PadButton>(b));
    // The stored axes are cleared as well, or the next axis event would send the old deflection
    // again.
    sticks_[0] = sticks_[1] = vec2(0.0f);
    input.SetPadStick(PadStick::Left, vec2(0.0f));
    input.SetPadStick(PadStick::Right, vec2(0.0f));
    // The name passes to a controller that is still connected, or becomes empty when none is left.
    const char* name = controllers_.empty() ? "" : SDL_GameControllerName(controllers_.begin()->second);
    input.SetPadName(controllers_.empty() ? "" : (name && *name ? name : "Controller"));
}

void SdlInput::HandlePadButton(const SDL_ControllerButtonEvent& button, bool down, Input& input) {
    static const std::pair<Uint8, PadButton> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    };
    // Buttons outside the table are ignored; the triggers are missing from it because SDL reports
    // them as axes.
    for (const auto& [code, padButton] : kButtons) {
        if (button.button != code) continue;
        if (down) {
            input.PressPadButton(padButton);
        } else {
            input.ReleasePadButton(padButton);
        }
    }
}

void SdlInput::HandlePadAxis(const SDL_ControllerAxisEvent& axis, Input& input) {
    // The range is lopsided: -32768 / 32767 falls just below -1 and is clamped.
    const float value = std::max(-1.0f, static_cast<float>(axis.value) / 32767.0f);
    switch (axis.axis) {
        // SDL's sticks point down with positive y; the engine's up is positive.
        case SDL_CONTROLLER_AXIS_LEFTX: sticks_[0].x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: sticks_[0].y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: sticks_[1].x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: sticks_[1].y = -value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
            const PadButton trigger = axis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? PadButton::LeftTrigger : PadButton::RightTrigger;
            // Two thresholds keep a trigger from flickering: it presses above 0.5, releases below
            // 0.25, and in between keeps its state.
            if (value > 0.5f) input.PressPadButton(trigger);
            if (value < 0.25f) input.ReleasePadButton(trigger);
            return;
        }
        default: return;
    }
    // A small dead zone: a stick at rest rarely reads zero.
    const auto settle = [](vec2 stick) { return glm::length(stick) < 0.15f ? vec2(0.0f) : stick; };
    // An event carries one axis, so sticks_ keeps the raw pair and the dead zone judges its
    // length: (0.1, 0.1) is about 0.14 and becomes zero, (0.1, 0.12) is about 0.16 and passes
    // unchanged.
    input.SetPadStick(PadStick::Left, settle(sticks_[0]));
    input.SetPadStick(PadStick::Right, settle(sticks_[1]));
}

void SdlInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: HandleButton(event.button, true, input); break;
        case SDL_MOUSEBUTTONUP: HandleButton(event.button, false, input); break;
        case SDL_MOUSEMOTION: HandleMotion(event.motion, input); break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel, input); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, input); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key, input); break;
        case SDL_TEXTINPUT: HandleText(event.text, input); break;
        // Here `which` is a device index; in the removal event below it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: AddController(event.cdevice.which, input); break;
        case SDL_CONTROLLERDEVICEREMOVED: RemoveController(event.cdevice.which, input); break;
        case SDL_CONTROLLERBUTTONDOWN: HandlePadButton(event.cbutton, true, input); break;
        case SDL_CONTROLLERBUTTONUP: HandlePadButton(event.cbutton, false, input); break;
        case SDL_CONTROLLERAXISMOTION: HandlePadAxis(event.caxis, input); break;
        default: break;
    }
}

// Reads and clears in one step, so a press is acted on once; several presses before the call count
// as one.
bool SdlInput::TakeRequest(Request request) { return std::exchange(requests_[static_cast<int>(request)], false); }

}  // namespace engine
