/*
 * Answers questions about the touch at index 0 without keeping any state: each world query reads
 * the input afresh, and the phase tests only look at the touch they are given.
 */
#include "camera/first_touch.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_events.h"

namespace first_touch {

const engine::Touch* Get(engine::World& world) {
    auto& input = world.input();
    return input.touchCount() > 0 ? &input.GetTouch(0) : nullptr;
}

bool IsValid(engine::World& world) {
    const engine::Touch* touch = Get(world);
    return touch && !world.ui().IsPointerOverUI(touch->fingerId);
}

bool IsBegan(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; }

bool IsMove(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Moved; }

bool IsEnd(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

engine::vec3 Direction(engine::vec2 delta) {
    const float length = glm::length(delta);
    // The threshold avoids dividing by a zero length; a delta of (3, 4) has length 5 and gives
    // (0.6, 0.8, 0).
    return length > 0.00001f ? ToPoint(delta / length) : engine::vec3(0.0f);
}

}  // namespace first_touch
