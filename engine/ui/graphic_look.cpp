/*
 * Multiplies a graphic's colour by a tint taken from its button's state.
 */
#include "engine/ui/graphic_look.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace engine {

vec4 ButtonLook(const Graphic& graphic) {
    const Button* button = graphic.gameObject().GetComponentInParent<Button>();
    if (!button || !button->isActiveAndEnabled()) return vec4(1.0f);
    // Tested before pressed, so a button disabled while held looks disabled. Alpha 0.5 is then
    // drawn at 0.2.
    if (!button->interactable) return {1.0f, 1.0f, 1.0f, kDisabledAlpha};
    if (button->pressed()) return {kPressedShade, kPressedShade, kPressedShade, 1.0f};
    return vec4(1.0f);
}

vec4 DisplayColor(const Graphic& graphic) { return graphic.color * ButtonLook(graphic); }

}  // namespace engine
