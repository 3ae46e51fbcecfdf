/*
 * Runs a button's click handlers and applies its pressed scale.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    const auto handlers = onClick;  // a handler may change the list
    for (const auto& handler : handlers) {
        // Caught per handler, so one that throws a standard exception does not stop those after
        // it.
        try {
            if (handler) handler();
        } catch (const std::exception& error) {
            Log::Error(std::string("button handler failed: ") + error.what());
        }
    }
}

void Button::SetPressed(bool pressed) {
    // A repeated press would otherwise record the shrunken scale as the rest scale.
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    Transform& t = transform();
    if (pressed) {
        restScale_ = t.localScale();
        t.SetLocalScale(restScale_ * 0.95f);
    } else {
        t.SetLocalScale(restScale_);
    }
}

}  // namespace engine
