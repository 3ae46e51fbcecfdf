#pragma once
// Where a text's letters were laid out, as the platform that draws it lays them out: what
// a screen asks to put something beside a word (an underline). The drawing backend answers
// from its shaped fonts, the headless one from a fixed metric; a world without a backend
// answers nothing.
//
//   const engine::TextGeometry laid = text.world().textGeometry().Layout(text);
//   if (laid.characters.size() > 1) x = laid.characters[1].cursor.x;
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text_lines.h"

namespace engine {

class Text;

// One letter of the plain text (code points, tags left out), in reading order.
struct CharacterPlace {
    vec2 cursor{0.0f};  // its left edge at the top of its line
    float width = 0.0f;
};

struct LinePlace {
    size_t firstCharacter = 0;
    float top = 0.0f;
    float height = 0.0f;
};

// Screen pixels from the text rect's pivot, y up (divide by the canvas scale for canvas units).
// One place per letter, then one for the caret after the last letter.
struct TextGeometry {
    std::vector<CharacterPlace> characters;
    std::vector<LinePlace> lines;
    int pixelSize = 0;      // the size the text fitted at
    bool overflows = false;  // still over its box at its floor
};

class TextGeometrySource {
public:
    virtual ~TextGeometrySource() = default;
    virtual TextGeometry Layout(const Text& /*text*/) const { return {}; }
};

// What a backend needs to lay a text out as it is drawn: its style, its rect on the screen
// without the pop-in scales of its parents (those stretch the laid-out result) and that stretch.
struct TextFrame {
    TextStyle style;
    UiRect rect;
    float stretch = 1.0f;
};
TextFrame FrameOf(const Text& text);

// One letter of a line in left-to-right order with the room it takes.
struct PlacedLetter {
    size_t letter = 0;
    float advance = 0.0f;
};
using VisualLine = std::function<std::vector<PlacedLetter>(TextLine)>;

// The geometry of letters already broken into lines and aligned. Letters that draw no glyph of
// their own (inside a ligature, trimmed spaces, newlines) sit where the letter before them ends.
TextGeometry PlaceCharacters(size_t letterCount, const std::vector<TextLine>& lines, const std::vector<LineStart>& starts,
                             const FontMetrics& metrics, vec2 pivot, const VisualLine& visual);

}  // namespace engine
