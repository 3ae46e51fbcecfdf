#include "engine/platform/sdl/text_layout.h"

#include <string>

#include "engine/platform/sdl/glyph_atlas.h"

namespace engine {
namespace {

struct Letter {
    char32_t code;
    vec4 color;
    float advance;
};

using Line = std::vector<Letter>;

float Width(const Line& line) {
    // Spaces at the end of a line take no room.
    size_t end = line.size();
    while (end > 0 && line[end - 1].code == U' ') --end;
    float width = 0.0f;
    for (size_t i = 0; i < end; ++i) width += line[i].advance;
    return width;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, bool wrap, float maxWidth) {
    std::vector<Line> lines(1);
    float width = 0.0f;
    for (const Letter& letter : letters) {
        Line& line = lines.back();
        if (letter.code == U'\n') {
            lines.emplace_back();
            width = 0.0f;
            continue;
        }
        if (wrap && letter.code != U' ' && !line.empty() && width + letter.advance > maxWidth) {
            Line next;
            size_t space = line.size();
            while (space > 0 && line[space - 1].code != U' ') --space;
            if (space > 0) {
                next.assign(line.begin() + static_cast<std::ptrdiff_t>(space), line.end());
                line.resize(space);
            }
            lines.push_back(std::move(next));
            width = 0.0f;
            for (const Letter& carried : lines.back()) width += carried.advance;
        }
        lines.back().push_back(letter);
        width += letter.advance;
    }
    return lines;
}

// 0 left / top, 1 centre, 2 right / bottom.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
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

std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, const TextStyle& style, UiRect rect) {
    std::vector<Letter> letters;
    for (const TextRun& run : runs) {
        for (char32_t code : DecodeUtf8(run.text)) {
            const Glyph* glyph = code == U'\n' ? nullptr : atlas.Find(code, style.pixelSize, style.bold);
            letters.push_back({code, run.color, glyph ? glyph->advance : 0.0f});
        }
    }
    const std::vector<Line> lines = BreakLines(letters, style.wrap, rect.size().x);
    const FontMetrics metrics = atlas.Metrics(style.pixelSize, style.bold);
    const float block = static_cast<float>(lines.size() - 1) * metrics.lineHeight + metrics.ascender - metrics.descender;
    const int row = Row(style.alignment);
    const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + block * 0.5f : rect.min.y + block;
    std::vector<GlyphQuad> quads;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float baseline = std::round(top - metrics.ascender - static_cast<float>(i) * metrics.lineHeight);
        const float width = Width(lines[i]);
        const int column = Column(style.alignment);
        float pen = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
        pen = std::round(pen);
        for (const Letter& letter : lines[i]) {
            const Glyph* glyph = atlas.Find(letter.code, style.pixelSize, style.bold);
            if (glyph && glyph->size.x > 0.0f) {
                const vec2 min(pen + glyph->bearing.x, baseline + glyph->bearing.y - glyph->size.y);
                quads.push_back({min, min + glyph->size, glyph->uvMin, glyph->uvMax, letter.color});
            }
            pen += letter.advance;
        }
    }
    return quads;
}

}  // namespace engine
