/*
 * Queues raw touch, wheel, key and text input as it arrives and turns it into one frame's state
 * when BeginFrame runs. Touch events that would hide a phase from the game stay queued for a later
 * frame, in order for each finger. Space, controller buttons and the left stick feed the same key
 * and touch queues, so the getters need not know the device. The right stick is kept as a value
 * and read as a rate.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/time/clock.h"

namespace engine {

Touch* Input::FindTouch(int fingerId) {
    for (auto& touch : touches_) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

// Returns true when the event is used up, which includes events dropped for a finger that is not
// down, and false when it must wait for the next frame. changedThisFrame lists the fingers that
// already began or ended in this frame.
bool Input::Apply(const Event& event, std::vector<int>& changedThisFrame) {
    const bool changed = std::find(changedThisFrame.begin(), changedThisFrame.end(), event.fingerId) !=
                         changedThisFrame.end();
    Touch* touch = FindTouch(event.fingerId);
    switch (event.kind) {
        case Event::Down:
            // If the finger began or ended in this frame, the press waits instead: after Up then
            // Down in one frame the game sees Ended now and, once BeginFrame has erased that
            // touch, Began in the next.
            if (touch) return !changed;  // a finger that is already down; drop the repeat
            touches_.push_back({event.fingerId, TouchPhase::Began, event.position, vec2(0.0f), 0.0f});
            changedThisFrame.push_back(event.fingerId);
            return true;
        case Event::Move:
            if (!touch) return true;
            if (touch->phase == TouchPhase::Began && changed) return false;  // show Began first
            // Moves within a frame add up: from x 100 to 110 and then 125 gives a delta of 25.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            return true;
        case Event::Up:
        case Event::Cancel:
            if (!touch) return true;
            if (changed) return false;  // a press and release in one frame: release next frame
            // A cancel is queued without a real position, so the touch stays where it was.
            if (event.kind == Event::Up) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
            }
            touch->phase = event.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            changedThisFrame.push_back(event.fingerId);
            return true;
    }
    return true;
}

void Input::BeginFrame(const Clock& clock) {
    // Finished touches stay listed for the frame that showed their end and go here, before new
    // events can reuse the finger.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = vec2(0.0f);
        touch.deltaTime = clock.unscaledDeltaTime();
    }
    std::vector<int> changed;
    std::deque<Event> deferred;
    while (!events_.empty()) {
        Event event = events_.front();
        events_.pop_front();
        // Once one event of a finger waits, its later ones wait too, which keeps their order.
        // Down, Move, Up in one frame give Began now; the next frame applies the Move and the Up
        // together and shows Ended.
        const bool blocked = std::any_of(deferred.begin(), deferred.end(),
                                         [&](const Event& e) { return e.fingerId == event.fingerId; });
        if (blocked || !Apply(event, changed)) deferred.push_back(event);
    }
    events_ = std::move(deferred);
    if (Touch* first = FindTouch(0)) mousePosition_ = first->position;
    scroll_ = std::exchange(pendingScroll_, 0.0f);
    // Held all the way, the stick zooms as fast as three wheel notches a second.
    constexpr float kStickSpreadPerSecond = 150.0f;
    // The wheel's spread is used once, while the stick adds a rate times the frame's time: full
    // tilt for 0.02 s gives 3 pixels.
    pinchSpread_ = std::exchange(pendingSpread_, 0.0f) + rightStick_.y * kStickSpreadPerSecond * clock.unscaledDeltaTime();
    scrollPosition_ = pendingScrollPosition_;
    std::fill(std::begin(keysDown_), std::end(keysDown_), false);
    for (const KeyEvent& event : pendingKeys_) {
        const auto index = static_cast<size_t>(event.key);
        // A repeat of a held key is no new press. A press and release within one frame leave
        // keysDown_ true and keysHeld_ false, so GetKeyDown still sees the tap.
        if (event.pressed && !keysHeld_[index]) keysDown_[index] = true;
        keysHeld_[index] = event.pressed;
    }
    pendingKeys_.clear();
    inputString_ = std::exchange(pendingText_, std::string());
}

void Input::AddScroll(float notches, vec2 position, float spread) {
    pendingScroll_ += notches;
    pendingSpread_ += spread;
    pendingScrollPosition_ = position;
}

bool Input::GetMouseButton(int button) const {
    if (button != 0) return false;
    const auto it = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.fingerId == 0; });
    return it != touches_.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) const {
    if (button != 0) return false;
    const auto it = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.fingerId == 0; });
    return it != touches_.end() && it->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) const {
    if (button != 0) return false;
    const auto it = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.fingerId == 0; });
    // A cancelled touch gives no button-up.
    return it != touches_.end() && it->phase == TouchPhase::Ended;
}

float Input::GetAxis(std::string_view name) const {
    const auto held = [this](Key key) { return GetKey(key) ? 1.0f : 0.0f; };
    if (name == "Horizontal") return held(Key::Right) - held(Key::Left);
    if (name == "Vertical") return held(Key::Up) - held(Key::Down);
    // A tenth of a pixel, so a pointer's sweep across the view turns it by a few dozen degrees.
    constexpr float kPointerScale = 0.1f;
    const Touch* pointer = nullptr;
    for (const Touch& touch : touches_) {
        if (touch.fingerId == 0) pointer = &touch;
    }
    if (name == "Mouse X") return pointer ? pointer->deltaPosition.x * kPointerScale : 0.0f;
    if (name == "Mouse Y") return pointer ? pointer->deltaPosition.y * kPointerScale : 0.0f;
    if (name == "Turn X") return rightStick_.x;
    if (name == "Turn Y") return rightStick_.y;
    return 0.0f;
}

bool Input::GetButton(std::string_view name) const {
    if (name == "Fire1") return GetMouseButton(0) || GetKey(Key::LeftControl);
    if (name == "Fire2") return GetKey(Key::LeftAlt);
    return false;
}

void Input::PressKey(Key key) {
    pendingKeys_.push_back({key, true});
    if (key == Key::Space) TapCentre(true);
}

void Input::ReleaseKey(Key key) {
    pendingKeys_.push_back({key, false});
    if (key == Key::Space) TapCentre(false);
}

void Input::TapCentre(bool down) {
    // Key repeats of Space must not queue a second Down for the finger.
    if (down == centreHeld_) return;
    centreHeld_ = down;
    if (down) {
        PressTouch(kPadFinger, viewCentre_);
    } else {
        ReleaseTouch(kPadFinger, viewCentre_);
    }
}

Key Input::PadKey(PadButton button) {
    switch (button) {
        case PadButton::A: return Key::Enter;
        case PadButton::B:
        case PadButton::Start: return Key::Escape;  // back, and the menu a bare screen opens on Escape
        case PadButton::Back: return Key::F1;
        case PadButton::LeftShoulder: return Key::Alpha1;
        case PadButton::RightShoulder: return Key::Alpha2;
        case PadButton::RightTrigger: return Key::Alpha3;
        case PadButton::DpadUp: return Key::Up;
        case PadButton::DpadDown: return Key::Down;
        case PadButton::DpadLeft: return Key::Left;
        case PadButton::DpadRight: return Key::Right;
        case PadButton::X: return Key::Space;
        case PadButton::Y:
        case PadButton::LeftTrigger:
        case PadButton::Count: break;
    }
    // Count means no key; it lies past the end of the key arrays, so a caller must test for it
    // before using the result as an index.
    return Key::Count;
}

void Input::PadButtonEvent(PadButton button, bool pressed) {
    bool& held = padHeld_[static_cast<size_t>(button)];
    if (held == pressed) return;
    // Recorded before the key lookup, so buttons without a key, such as Y, still show in
    // GetPadButton.
    held = pressed;
    const Key key = PadKey(button);
    if (key == Key::Count) return;
    if (pressed) {
        PressKey(key);
    } else {
        ReleaseKey(key);
    }
}

// Rising from rest, 0.4 presses nothing and 0.6 presses the arrow; falling back, 0.4 keeps it and
// 0.3 lets it go. stickKeys_ remembers the stick's own presses, so a centred stick sends no
// release for an arrow that the keyboard alone holds.
void Input::StickArrow(float value, Key negative, Key positive) {
    // Past half-way the stick holds the arrow down; back under a third it lets go, so a stick
    // resting near the line does not flicker.
    const auto set = [this](Key key, bool down) {
        if (down && !stickKeys_[static_cast<size_t>(key)]) PressKey(key);
        if (!down && stickKeys_[static_cast<size_t>(key)]) ReleaseKey(key);
        stickKeys_[static_cast<size_t>(key)] = down;
    };
    const bool negativeHeld = stickKeys_[static_cast<size_t>(negative)];
    const bool positiveHeld = stickKeys_[static_cast<size_t>(positive)];
    set(negative, negativeHeld ? value < -0.33f : value < -0.5f);
    set(positive, positiveHeld ? value > 0.33f : value > 0.5f);
}

void Input::SetPadStick(PadStick stick, vec2 value) {
    value = glm::clamp(value, vec2(-1.0f), vec2(1.0f));
    if (stick == PadStick::Right) {
        rightStick_ = value;
        return;
    }
    leftStick_ = value;
    StickArrow(value.x, Key::Left, Key::Right);
    StickArrow(value.y, Key::Down, Key::Up);
}

}  // namespace engine
