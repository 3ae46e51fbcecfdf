#pragma once
// Touches, mouse and keys for one frame. Backends feed raw events at any time; each frame
// starts by turning them into phases, so game code sees every press for at least a frame.
// Screen positions are pixels with the origin at the bottom-left corner.
#include <deque>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Clock;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    vec2 position{0.0f};
    vec2 deltaPosition{0.0f};
    float deltaTime = 0.0f;
};

enum class Key {
    Escape, F12, Space, Enter, Left, Right, Up, Down, LeftControl,
    F1, F3, F11, Alpha1, Alpha2, Alpha3, Question, LeftAlt, M, Tab, Shift,
    Count
};

// A game controller's buttons, by their place on the pad (SDL's GameController names). The
// triggers count as buttons once pressed past half-way.
enum class PadButton {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
enum class PadStick { Left, Right };

class Input {
public:
    // Backend side.
    void PressTouch(int fingerId, vec2 position) { events_.push_back({Event::Down, fingerId, position}); }
    void MoveTouch(int fingerId, vec2 position) { events_.push_back({Event::Move, fingerId, position}); }
    void ReleaseTouch(int fingerId, vec2 position) { events_.push_back({Event::Up, fingerId, position}); }
    void CancelTouch(int fingerId) { events_.push_back({Event::Cancel, fingerId, {}}); }
    // Wheel notches at a screen point; `spread` is the pinch the notches make over the 3D view:
    // how many pixels two fingers would have moved apart (negative: together).
    void AddScroll(float notches, vec2 position, float spread = 0.0f);
    // Space also holds a finger at the centre of the view while down (a tap on the sky).
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // Typed characters in UTF-8; a backspace is '\b'. Seen by the game in the next frame.
    void AddText(std::string_view utf8) { pendingText_ += utf8; }
    // A controller's buttons act as the keys of the same meaning (PadKey): X as Space, the
    // tap on the sky; the right stick turns (x) and zooms (y) the view.
    void PressPadButton(PadButton button) { PadButtonEvent(button, true); }
    void ReleasePadButton(PadButton button) { PadButtonEvent(button, false); }
    // -1 to 1 each way, up positive; the left stick moves as the arrow keys past half-way.
    void SetPadStick(PadStick stick, vec2 value);
    // The connected controller's name, empty when none is.
    void SetPadName(std::string name) { padName_ = std::move(name); }
    // Where Space taps: the centre of the view, in pixels.
    void SetViewCentre(vec2 centre) { viewCentre_ = centre; }
    // The finger Space holds down at the view's centre.
    static constexpr int kPadFinger = 20;
    // The key a controller button stands for (Key::Count for those without one).
    static Key PadKey(PadButton button);

    // Game side.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // The mouse is touch 0 (the first finger).
    vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    float mouseScrollDelta() const { return scroll_; }
    vec2 scrollPosition() const { return scrollPosition_; }
    // This frame's wheel pinch in pixels of finger spread (with the right stick's zoom); a
    // pinch without fingers, so it never touches down and ends where it stands. 0 once the
    // UI has taken the wheel.
    float pinchSpread() const { return pinchSpread_; }
    // The UI took this frame's wheel (it was over a scroll view or another control).
    void ConsumeScroll() { pinchSpread_ = 0.0f; }
    bool GetKeyDown(Key key) const { return keysDown_[static_cast<size_t>(key)]; }
    // Held now (pressed and not yet released).
    bool GetKey(Key key) const { return keysHeld_[static_cast<size_t>(key)]; }
    // What was typed since the last frame (UTF-8, '\b' for each backspace).
    const std::string& inputString() const { return inputString_; }
    // -1 to 1 from the arrow keys: "Horizontal" (left, right) and "Vertical" (down, up); the
    // first finger's (the mouse's) move this frame for "Mouse X" and "Mouse Y"; the right
    // stick for "Turn X" and "Turn Y"; 0 else.
    float GetAxis(std::string_view name) const;
    // Held now: "Fire1" the first finger (the mouse) or left Ctrl, "Fire2" left Alt; false else.
    bool GetButton(std::string_view name) const;
    const std::string& padName() const { return padName_; }
    bool padConnected() const { return !padName_.empty(); }
    bool GetPadButton(PadButton button) const { return padHeld_[static_cast<size_t>(button)]; }
    vec2 padStick(PadStick stick) const { return stick == PadStick::Left ? leftStick_ : rightStick_; }

    void BeginFrame(const Clock& clock);

private:
    struct Event {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        vec2 position;
    };
    Touch* FindTouch(int fingerId);
    bool Apply(const Event& event, std::vector<int>& changedThisFrame);

    std::deque<Event> events_;
    std::vector<Touch> touches_;
    vec2 mousePosition_{0.0f};
    float pendingScroll_ = 0.0f;
    float pendingSpread_ = 0.0f;
    vec2 pendingScrollPosition_{0.0f};
    float scroll_ = 0.0f;
    float pinchSpread_ = 0.0f;
    vec2 scrollPosition_{0.0f};
    struct KeyEvent {
        Key key;
        bool pressed;
    };
    std::vector<KeyEvent> pendingKeys_;
    std::string pendingText_;
    void PadButtonEvent(PadButton button, bool pressed);
    void TapCentre(bool down);
    bool centreHeld_ = false;
    void StickArrow(float value, Key negative, Key positive);
    std::string padName_;
    vec2 viewCentre_{540.0f, 960.0f};
    vec2 leftStick_{0.0f};
    vec2 rightStick_{0.0f};
    bool padHeld_[static_cast<size_t>(PadButton::Count)] = {};
    bool stickKeys_[static_cast<size_t>(Key::Count)] = {};  // the arrows the left stick holds
    std::string inputString_;
    bool keysDown_[static_cast<size_t>(Key::Count)] = {};
    bool keysHeld_[static_cast<size_t>(Key::Count)] = {};
};

}  // namespace engine
