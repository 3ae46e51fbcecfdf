/*
 * Answers layout queries for a text by passing its runs, frame and pivot point to
 * LayoutCharacters, or returns an empty geometry when fonts, typesetter or RectTransform are
 * absent.
 */
#include "engine/platform/sdl/shaped_text_geometry.h"

#include "engine/platform/sdl/text_layout.h"
#include "engine/platform/sdl/text_shaper.h"
#include "engine/ui/rect_transform.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace engine {

TextGeometry ShapedTextGeometry::Layout(const Text& text) const {
    const auto* rect = text.gameObject().GetComponent<RectTransform>();
    if (!fonts_ || !typesetter_ || !rect) return {};
    const TextFrame frame = FrameOf(text);
    // The pivot is a fraction of the rect: 0.5 across a rect from x 100 to 300 gives 200.
    const vec2 pivot = frame.rect.min + frame.rect.size() * rect->pivot;
    return LayoutCharacters(*typesetter_, text.Runs(), frame.style, frame.rect, pivot);
}

}  // namespace engine
