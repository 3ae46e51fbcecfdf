#pragma once
// A UI text. Supports the <color=#RRGGBB>, <color=#RRGGBBAA> and <color="name"> tags when richText is on.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A run of text in one colour, after the colour tags were read.
struct TextRun {
    std::string text;
    vec4 color;
};

class Text : public Graphic {
public:
    // Texts stay readable in small windows: never drawn under this many window points tall,
    // unless they must shrink to fit their box, and then never under kMinFitPoints.
    static constexpr float kMinPoints = 12.0f;
    static constexpr float kMinFitPoints = 10.0f;

    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    // A text too long for its box wraps (when it wraps) and then shrinks, to no less than this
    // share of its size (engine/ui/text_fit.h).
    float fitFloor = 0.6f;

    // Splits the text into coloured runs; unknown or broken tags are shown as they are.
    std::vector<TextRun> Runs() const;
    // The text without its tags.
    std::string PlainText() const;
    // The glyph size in screen pixels on its canvas, times the world's text scale (at least
    // kMinPoints window points).
    int DrawnPixelSize() const;
    // The smallest glyph size it shrinks to: fitFloor of the drawn size, still no less than kMinFitPoints.
    int FloorPixelSize() const;
};

// Reads "#RRGGBB", "#RRGGBBAA" (also without '#') and a few colour names, quoted or not; false
// when it is neither.
bool ParseColor(std::string_view text, vec4& color);

}  // namespace engine
