#pragma once
// The layout rules every backend shares: a text's letters broken into lines at newlines and,
// when wrapping, at the last space or ideograph that fits (or mid-word for a word longer than
// the line), and the block of lines aligned in its rect. Letters come with their advances from
// whatever measures them (a font shaper, or a fixed metric). Screen pixels, origin bottom-left.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

struct TextStyle {
    int pixelSize = 36;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    int floorPixelSize = 0;  // the smallest it may shrink to when it does not fit its box (0: as pixelSize)
};

struct FontMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;  // negative, below the baseline
    float lineHeight = 0.0f;
};

// Letters [begin, end) on one line.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
};

// Where a line's letters start: its baseline and the pen's left edge.
struct LineStart {
    float baseline = 0.0f;
    float pen = 0.0f;
};

// Ideographs and kana: a line may break after any of them.
bool IsIdeographic(char32_t code);
// The line without the spaces at its end, which take no room.
TextLine Trimmed(const std::u32string& codes, TextLine line);
float LineWidth(const std::u32string& codes, const std::vector<float>& advances, TextLine line);
std::vector<TextLine> BreakLines(const std::u32string& codes, const std::vector<float>& advances, bool wrap, float maxWidth);
// Each line's start when the block is aligned in `rect` (whole pixels, so glyphs stay sharp).
std::vector<LineStart> AlignLines(const std::u32string& codes, const std::vector<float>& advances,
                                  const std::vector<TextLine>& lines, const FontMetrics& metrics, TextAnchor alignment,
                                  UiRect rect);
// Code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
