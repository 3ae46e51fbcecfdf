#pragma once
// Root of a UI tree. Scales the 1080 x 1920 portrait reference to the screen so that the
// whole reference fits; the extra length of taller or wider screens goes to the anchors. A
// canvas with a widest shape (maxAspect) keeps to a centred column of that shape on wider
// screens, leaving the sides to the 3D view.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr vec2 kReference{1080.0f, 1920.0f};

    int sortingOrder = 0;
    // Widest shape of the canvas, width over height; 0: the whole screen at any shape.
    float maxAspect = 0.0f;

    // Screen pixels per reference pixel.
    float scaleFactor() const;
    // Size of the canvas in reference pixels.
    vec2 size() const;
    // Screen pixels from the screen's bottom-left corner to the canvas's.
    vec2 screenOffset() const;

private:
    // The part of the screen the canvas covers, in pixels.
    vec2 ScreenSpan() const;
};

}  // namespace engine
