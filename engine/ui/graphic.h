#pragma once
// Something drawn on a canvas: a colour (straight alpha) and whether touches stop on it.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Graphic : public Component {
public:
    Graphic() { SetReceivesFrameUpdates(false); }

    vec4 color{1.0f};
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    // Colour and alpha fades on the game clock, bound to this graphic.
    TweenHandle TweenColor(vec4 target, float duration);
    TweenHandle TweenFade(float alpha, float duration);
};

// Clips the drawing and the touches of its descendants to its own rect (scroll views).
class RectMask2D : public Component {};

}  // namespace engine
