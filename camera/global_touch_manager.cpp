/*
 * Turns the phases of the first touch into static events, at most one phase per frame. A touch end
 * raises TouchUpEvent first and then one tap event, chosen by IsDoubleClick.
 */
#include "camera/global_touch_manager.h"

#include "camera/first_touch.h"
#include "engine/scene/world.h"

void GlobalTouchManager::Update() {
    if (!IsTouchValid()) return;
    const engine::Touch& touch = *first_touch::Get(world());
    const engine::vec3 position = first_touch::ToPoint(touch.position);
    if (first_touch::IsBegan(touch)) {
        TouchDownEvent.Invoke(position);
        return;
    }
    if (first_touch::IsMove(touch)) {
        mouseDelta = first_touch::Direction(touch.deltaPosition);
        TouchMoveEvent.Invoke(mouseDelta);
    } else if (first_touch::IsEnd(touch)) {
        TouchUpEvent.Invoke();
        if (IsDoubleClick()) {
            DoubleTapEvent.Invoke(position);
        } else {
            SingleTapEvent.Invoke(position);
        }
    }
}

// A tap ending at 10.0 opens the window from 10.05 to 10.6. An end at 10.3 is a double tap and
// clears the window, so a third at 10.5 counts as single and opens a new one.
bool GlobalTouchManager::IsDoubleClick() {
    const auto now = static_cast<float>(world().clock().time());
    if (now >= _minCurrentTime && now <= _maxCurrentTime) {
        _minCurrentTime = 0.0f;
        _maxCurrentTime = 0.0f;
        return true;
    }
    _minCurrentTime = now + _minTimeToClick;
    _maxCurrentTime = now + _maxTimeToClick;
    return false;
}
