/*
 * Raises argument-free down and up events from the first touch's phase; a move raises nothing and
 * only stores its unscaled pixel delta in mouseDelta.
 */
#include "camera/global_touch_manager2.h"

#include "camera/first_touch.h"
#include "engine/scene/world.h"

void GlobalTouchManager2::Update() {
    if (!IsTouchValid()) return;
    const engine::Touch& touch = *first_touch::Get(world());
    if (first_touch::IsBegan(touch)) {
        TouchDownEvent.Invoke();
        return;
    }
    if (first_touch::IsMove(touch)) {
        mouseDelta = first_touch::ToPoint(touch.deltaPosition);
    } else if (first_touch::IsEnd(touch)) {
        TouchUpEvent.Invoke();
    }
}
