#include "engine/ui/text_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Each step down is a tenth smaller: close enough to the largest size that fits, few enough steps.
constexpr float kShrinkStep = 0.9f;
// Rounding of the measured advances against the box.
constexpr float kSlack = 0.5f;

bool CutsWord(const std::u32string& codes, const std::vector<TextLine>& lines) {
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const size_t cut = lines[i].end;
        // A newline leaves a gap between the lines; a wrap at a space or an ideograph is a fair break.
        if (cut != lines[i + 1].begin || cut == 0 || cut >= codes.size()) continue;
        const char32_t before = codes[cut - 1];
        if (before != U' ' && !IsIdeographic(before) && codes[cut] != U' ') return true;
    }
    return false;
}

}  // namespace

bool LinesFit(const MeasuredText& text, const std::vector<TextLine>& lines, UiRect rect) {
    const vec2 room = rect.size();
    for (const TextLine& line : lines) {
        if (LineWidth(*text.codes, *text.advances, line) > room.x + kSlack) return false;
    }
    if (CutsWord(*text.codes, lines)) return false;
    const float block = static_cast<float>(lines.size() - 1) * text.metrics.lineHeight + text.metrics.ascender -
                        text.metrics.descender;
    return lines.size() <= 1 || block <= room.y + kSlack;
}

FittedText FitPixelSize(const TextStyle& style, UiRect rect, const TextMeasure& measure) {
    if (rect.size().x <= 0.0f) return {style.pixelSize, true};
    const int floor = style.floorPixelSize > 0 ? std::min(style.floorPixelSize, style.pixelSize) : style.pixelSize;
    int size = style.pixelSize;
    while (true) {
        const MeasuredText text = measure(size);
        if (LinesFit(text, BreakLines(*text.codes, *text.advances, style.wrap, rect.size().x), rect)) return {size, true};
        if (size == floor) return {size, false};
        size = std::max(floor, std::min(size - 1, static_cast<int>(std::floor(static_cast<float>(size) * kShrinkStep))));
    }
}

}  // namespace engine
