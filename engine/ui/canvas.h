#pragma once
// Root of a UI tree. Scales the 1080 x 1920 portrait reference to the screen so that the
// whole reference fits; the extra length of taller or wider screens goes to the anchors.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr vec2 kReference{1080.0f, 1920.0f};

    int sortingOrder = 0;

    // Screen pixels per reference pixel.
    float scaleFactor() const;
    // Size of the canvas in reference pixels.
    vec2 size() const;
};

}  // namespace engine
