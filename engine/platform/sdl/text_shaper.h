#pragma once
// Turns coloured text runs into positioned glyphs: FriBiDi gives each letter its direction
// level (Arabic runs right to left inside left-to-right text and the other way round), the
// font set picks a face per letter, and HarfBuzz shapes each stretch of one level and one face
// (joined Arabic letters, CJK from its own font). Colours stay per letter, so a colour tag
// inside a word does not break its joins. Recent results are kept: HUD texts repeat every frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/font_set.h"
#include "engine/scene/math.h"
#include "engine/ui/text.h"

namespace engine {

struct ShapedGlyph {
    int face = 0;
    unsigned glyph = 0;   // glyph id in its face
    float advance = 0.0f;  // pixels
    vec2 offset{0.0f};     // from the pen, pixels
    size_t cluster = 0;    // the first letter (index into ShapedText::codes) it draws
};

// One stretch of letters [begin, end) with one direction level and face; glyphs in visual order.
struct ShapedItem {
    int level = 0;  // odd = right to left
    size_t begin = 0;
    size_t end = 0;
    std::vector<ShapedGlyph> glyphs;
};

struct ShapedText {
    std::u32string codes;         // the letters in reading order
    std::vector<vec4> colors;     // per letter
    std::vector<float> advances;  // per letter: the advances of the glyphs it starts
    std::vector<ShapedItem> items;  // in reading order
};

class TextShaper {
public:
    explicit TextShaper(FontSet& fonts) : fonts_(fonts) {}

    const ShapedText& Shape(const std::vector<TextRun>& runs, int pixelSize, bool bold);

private:
    ShapedText Build(const std::vector<TextRun>& runs, int pixelSize, bool bold);
    void ShapeParagraph(ShapedText& shaped, size_t begin, size_t end, int pixelSize, bool bold);
    // `paragraph` holds the letters of the item's paragraph, which starts at `paragraphBegin`.
    void ShapeItem(ShapedText& shaped, ShapedItem& item, const std::vector<std::uint32_t>& paragraph,
                   size_t paragraphBegin, int face, int pixelSize);

    static constexpr size_t kKept = 512;
    FontSet& fonts_;
    std::unordered_map<std::string, ShapedText> kept_;
};

// The fonts and their shaper: shared by the atlas that draws texts and the layout the game
// asks about (which may outlive the renderer, so it holds no GL objects).
struct Typesetter {
    FontSet fonts;
    TextShaper shaper{fonts};
};

}  // namespace engine
