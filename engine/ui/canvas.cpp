/*
 * Derives a canvas's scale, size and offset from the current screen on each call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {

vec2 Canvas::ScreenSpan() const {
    const Screen& screen = world().screen();
    vec2 span(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // A 2000 x 1000 screen with maxAspect 0.5 gives a span of 500 x 1000, which screenOffset then
    // starts at x = 750.
    if (maxAspect > 0.0f) span.x = std::min(span.x, span.y * maxAspect);
    return span;
}

float Canvas::scaleFactor() const {
    const vec2 span = ScreenSpan();
    // The smaller ratio wins, so neither side of the reference overflows.
    return std::min(span.x / kReference.x, span.y / kReference.y);
}

vec2 Canvas::size() const { return ScreenSpan() / scaleFactor(); }

vec2 Canvas::screenOffset() const {
    const float width = static_cast<float>(world().screen().width());
    return {std::floor((width - ScreenSpan().x) * 0.5f), 0.0f};
}

}  // namespace engine
