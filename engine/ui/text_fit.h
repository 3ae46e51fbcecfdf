#pragma once
// The one rule for a text and its box, shared by every backend that lays texts out: wrap it
// (when it wraps), and if the lines still run over the box, shrink it step by step down to
// its floor. A word is never cut while a smaller size would keep it whole. The caller measures
// the text at a size; the rule decides which size it is drawn at.
//
//   const int size = FitPixelSize(style, rect, [&](int px) { return Measure(px); });
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text_lines.h"

namespace engine {

// A text measured at one size: its letters, their advances and the font's metrics.
struct MeasuredText {
    const std::u32string* codes = nullptr;
    const std::vector<float>* advances = nullptr;
    FontMetrics metrics;
};
using TextMeasure = std::function<MeasuredText(int pixelSize)>;

// Whether these lines stay inside `rect`: none wider, none cut inside a word, the block no taller.
bool LinesFit(const MeasuredText& text, const std::vector<TextLine>& lines, UiRect rect);

struct FittedText {
    int pixelSize = 0;
    bool fits = true;  // false: still over the box at the floor
};
// The largest size from the style's own down to its floor at which the text fits; a box
// without room (no width) takes the style's size as it is.
FittedText FitPixelSize(const TextStyle& style, UiRect rect, const TextMeasure& measure);

}  // namespace engine
