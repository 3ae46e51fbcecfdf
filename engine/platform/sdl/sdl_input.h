#pragma once
// Turns SDL events into the engine's input. The left mouse button is touch 0. The wheel and
// a right-button drag make a two-finger pinch: the wheel spreads two fingers about the mouse,
// a right drag moves finger 0 with the mouse and finger 1 mirrored about the screen centre.
// Real touches take the lowest free finger ids. Positions are drawable pixels, origin
// bottom-left. Escape is "back", F12 a screenshot.
#include <SDL.h>

#include <map>
#include <set>

#include "engine/scene/math.h"

namespace engine {

class Input;

class SdlInput {
public:
    // Window points to drawable pixels (they differ on high-DPI screens).
    void SetGeometry(vec2 windowSize, vec2 drawableSize);
    void Handle(const SDL_Event& event, Input& input, double nowSeconds);
    // Lifts a wheel pinch a moment after the wheel stops; once a frame.
    void Update(Input& input, double nowSeconds);
    // True once after F12 was pressed.
    bool TakeScreenshotRequest();

private:
    enum class Pinch { None, Wheel, RightDrag };
    vec2 ToPixels(float x, float y) const;
    void HandleButton(const SDL_MouseButtonEvent& button, bool down, Input& input);
    void HandleMotion(const SDL_MouseMotionEvent& motion, Input& input);
    void HandleWheel(const SDL_MouseWheelEvent& wheel, Input& input, double nowSeconds);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Input& input);
    void HandleKey(const SDL_KeyboardEvent& key, Input& input);
    void PlacePinch(Input& input, bool press);
    void EndPinch(Input& input);
    int FreeFingerId() const;

    vec2 window_{1.0f};
    vec2 drawable_{1.0f};
    vec2 mouse_{0.0f};
    bool leftDown_ = false;
    Pinch pinch_ = Pinch::None;
    vec2 pinchCentre_{0.0f};
    float wheelSpread_ = 0.0f;
    double lastWheel_ = 0.0;
    std::map<SDL_FingerID, int> fingers_;
    bool screenshot_ = false;
};

}  // namespace engine
