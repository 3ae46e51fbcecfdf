#pragma once
// Places the shaped glyphs of coloured text runs in a rect by the shared line and fit rules
// (engine/ui/text_lines.h, text_fit.h), ordering each line's right-to-left pieces. Positions are screen
// pixels, origin bottom-left.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_geometry.h"
#include "engine/ui/text_lines.h"

namespace engine {

class GlyphAtlas;
struct Typesetter;

struct GlyphQuad {
    vec2 min;
    vec2 max;
    vec2 uvMin;  // atlas, top-left of the bitmap
    vec2 uvMax;
    vec4 color;
};

std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, TextStyle style, UiRect rect);
// The letters' places of the same layout, from the rect's point `pivot`.
TextGeometry LayoutCharacters(Typesetter& typesetter, const std::vector<TextRun>& runs, TextStyle style, UiRect rect,
                              vec2 pivot);

}  // namespace engine
