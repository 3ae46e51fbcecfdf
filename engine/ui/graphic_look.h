#pragma once
// The colour a graphic is drawn with: its own colour under the look of the button it belongs
// to: darker while pressed, 40 % alpha while the button is not interactable.
#include "engine/scene/math.h"

namespace engine {

class Graphic;

inline constexpr float kPressedShade = 0.75f;
inline constexpr float kDisabledAlpha = 0.4f;

// What the button look multiplies a graphic's colours by (white when there is no button).
vec4 ButtonLook(const Graphic& graphic);
vec4 DisplayColor(const Graphic& graphic);

}  // namespace engine
