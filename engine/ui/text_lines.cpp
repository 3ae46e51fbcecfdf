/*
 * Breaks decoded letters into lines and aligns the block in a rect. The letters and their advances
 * are parallel arrays, and lines are index ranges into both. BreakLines comes first, since
 * AlignLines measures the ranges it returns.
 */
#include "engine/ui/text_lines.h"

#include <cmath>

namespace engine {
namespace {

bool BreaksAfter(char32_t code) { return code == U' ' || IsIdeographic(code); }

// 0 left / top, 1 centre, 2 right / bottom.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
// Both helpers rely on TextAnchor listing three columns per row: MiddleRight is 5, so row 1 and
// column 2.
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

TextLine Trimmed(const std::u32string& codes, TextLine line) {
    while (line.end > line.begin && codes[line.end - 1] == U' ') --line.end;
    return line;
}

// Trailing spaces are left out, so centred and right-aligned lines are placed by their visible
// letters.
float LineWidth(const std::u32string& codes, const std::vector<float>& advances, TextLine line) {
    line = Trimmed(codes, line);
    float width = 0.0f;
    for (size_t i = line.begin; i < line.end; ++i) width += advances[i];
    return width;
}

std::vector<TextLine> BreakLines(const std::u32string& codes, const std::vector<float>& advances, bool wrap, float maxWidth) {
    // Starting with one empty line gives empty text a line too and keeps lines.back() valid.
    std::vector<TextLine> lines(1);
    float width = 0.0f;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (code == U'\n') {
            // The newline belongs to neither line: "a\n" gives [0, 1) and [2, 2).
            lines.push_back({i + 1, i + 1});
            width = 0.0f;
            continue;
        }
        TextLine& line = lines.back();
        const float advance = advances[i];
        // Spaces may hang past the edge, and a line takes at least one letter however narrow the
        // rect is.
        if (wrap && code != U' ' && line.end > line.begin && width + advance > maxWidth) {
            size_t cut = line.end;
            while (cut > line.begin && !BreaksAfter(codes[cut - 1])) --cut;
            // With no break place the word is split before the current letter. Otherwise, "ab cd"
            // with advances of 10 and a limit of 40 overflows at 'd' and cuts at 3, giving [0, 3)
            // and [3, 5).
            if (cut == line.begin) cut = line.end;
            const TextLine next{cut, line.end};
            line.end = cut;
            // This may move the vector's storage, so `line` must not be used afterwards.
            lines.push_back(next);
            width = 0.0f;
            for (size_t k = next.begin; k < next.end; ++k) width += advances[k];
        }
        lines.back().end = i + 1;
        width += advance;
    }
    return lines;
}

std::vector<LineStart> AlignLines(const std::u32string& codes, const std::vector<float>& advances,
                                  const std::vector<TextLine>& lines, const FontMetrics& metrics, TextAnchor alignment,
                                  UiRect rect) {
    // Needs at least one line. The descender is negative, so subtracting it adds height: two lines
    // of 20 with 15 and -5 make 40.
    const float block = static_cast<float>(lines.size() - 1) * metrics.lineHeight + metrics.ascender - metrics.descender;
    const int row = Row(alignment);
    const int column = Column(alignment);
    const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + block * 0.5f : rect.min.y + block;
    std::vector<LineStart> starts;
    starts.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const float width = LineWidth(codes, advances, lines[i]);
        const float pen = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
        // Each baseline is rounded from the exact top, so rounding errors do not add up down the
        // block.
        starts.push_back({std::round(top - metrics.ascender - static_cast<float>(i) * metrics.lineHeight), std::round(pen)});
    }
    return starts;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A bad lead byte or a sequence cut off by the end costs one byte, and decoding resumes at
        // the next.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace engine
