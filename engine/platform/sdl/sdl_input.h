#pragma once
// Turns SDL events into the engine's input; the one place the desktop's mouse and keys are
// mapped. The left mouse button is touch 0. A right-button drag is a two-finger pinch: finger
// 0 follows the mouse, finger 1 is mirrored about the screen centre. The wheel is scroll
// notches at the mouse plus a pinch without fingers (Input::pinchSpread), so it never touches
// down; the UI turns it into scrolling where it is over a scroll view. Space is a tap at the
// centre of the view (down while the key is held). Real touches take the lowest free finger
// ids. Positions are drawable pixels, origin bottom-left. Escape is "back"; F3, F11 and F12
// are requests for the backend (stats overlay, fullscreen, screenshot). Game controllers
// (SDL's GameController API) are opened as they are plugged in and closed as they go; their
// buttons and sticks are handed to Input, which maps them (Input::PadKey).
#include <SDL.h>

#include <map>
#include <set>

#include "engine/scene/math.h"

namespace engine {

class Input;

class SdlInput {
public:
    SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput() { CloseControllers(); }
    // Before the controller subsystem stops.
    void CloseControllers();
    // Window points to drawable pixels (they differ on high-DPI screens).
    void SetGeometry(vec2 windowSize, vec2 drawableSize);
    void Handle(const SDL_Event& event, Input& input);
    enum class Request { Screenshot, Fullscreen, StatsOverlay, Count };
    // True once after its key (F12, F11, F3) was pressed.
    bool TakeRequest(Request request);

    // Pixels of finger spread one wheel notch makes.
    static constexpr float kSpreadPerNotch = 48.0f;

private:
    enum class Pinch { None, RightDrag };
    vec2 ToPixels(float x, float y) const;
    void HandleButton(const SDL_MouseButtonEvent& button, bool down, Input& input);
    void HandleMotion(const SDL_MouseMotionEvent& motion, Input& input);
    void HandleWheel(const SDL_MouseWheelEvent& wheel, Input& input);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Input& input);
    void HandleKey(const SDL_KeyboardEvent& key, Input& input);
    void HandleText(const SDL_TextInputEvent& text, Input& input);
    void AddController(int deviceIndex, Input& input);
    void RemoveController(SDL_JoystickID id, Input& input);
    void HandlePadButton(const SDL_ControllerButtonEvent& button, bool down, Input& input);
    void HandlePadAxis(const SDL_ControllerAxisEvent& axis, Input& input);
    void PlacePinch(Input& input, bool press);
    void EndPinch(Input& input);
    int FreeFingerId() const;

    vec2 window_{1.0f};
    vec2 drawable_{1.0f};
    vec2 mouse_{0.0f};
    bool leftDown_ = false;
    Pinch pinch_ = Pinch::None;
    vec2 pinchCentre_{0.0f};
    std::map<SDL_FingerID, int> fingers_;
    bool spaceHeld_ = false;  // Space holds Input's finger at the centre
    bool requests_[static_cast<int>(Request::Count)] = {};
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    vec2 sticks_[2] = {vec2(0.0f), vec2(0.0f)};
};

}  // namespace engine
