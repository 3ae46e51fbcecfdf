#pragma once
// Places the shaped glyphs of coloured text runs in a rect: breaks lines at newlines and, when
// wrapping, at the last space or ideograph that fits (or mid-word for a word longer than the
// line), orders each line's right-to-left pieces, then aligns the block. Positions are screen
// pixels, origin bottom-left.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

class GlyphAtlas;

struct GlyphQuad {
    vec2 min;
    vec2 max;
    vec2 uvMin;  // atlas, top-left of the bitmap
    vec2 uvMax;
    vec4 color;
};

struct TextStyle {
    int pixelSize = 36;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
};

std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, const TextStyle& style, UiRect rect);
// Code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
