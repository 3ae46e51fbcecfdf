#include "engine/platform/sdl/text_layout.h"

#include <algorithm>
#include <string>

#include "engine/platform/sdl/glyph_atlas.h"

namespace engine {
namespace {

// Letters [begin, end) of the shaped text on one line.
struct Line {
    size_t begin = 0;
    size_t end = 0;
};

// Ideographs and kana: a line may break after any of them.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool BreaksAfter(char32_t code) { return code == U' ' || IsIdeographic(code); }

// The line without the spaces at its end, which take no room.
Line Trimmed(const ShapedText& text, Line line) {
    while (line.end > line.begin && text.codes[line.end - 1] == U' ') --line.end;
    return line;
}

float Width(const ShapedText& text, Line line) {
    line = Trimmed(text, line);
    float width = 0.0f;
    for (size_t i = line.begin; i < line.end; ++i) width += text.advances[i];
    return width;
}

std::vector<Line> BreakLines(const ShapedText& text, bool wrap, float maxWidth) {
    std::vector<Line> lines(1);
    float width = 0.0f;
    for (size_t i = 0; i < text.codes.size(); ++i) {
        const char32_t code = text.codes[i];
        if (code == U'\n') {
            lines.push_back({i + 1, i + 1});
            width = 0.0f;
            continue;
        }
        Line& line = lines.back();
        const float advance = text.advances[i];
        if (wrap && code != U' ' && line.end > line.begin && width + advance > maxWidth) {
            size_t cut = line.end;
            while (cut > line.begin && !BreaksAfter(text.codes[cut - 1])) --cut;
            if (cut == line.begin) cut = line.end;
            const Line next{cut, line.end};
            line.end = cut;
            lines.push_back(next);
            width = 0.0f;
            for (size_t k = next.begin; k < next.end; ++k) width += text.advances[k];
        }
        lines.back().end = i + 1;
        width += advance;
    }
    return lines;
}

// One item's glyphs that fall on a line, still in the item's visual order.
struct Piece {
    int level;
    std::vector<const ShapedGlyph*> glyphs;
};

// The line's glyphs left to right: pieces at each level from the highest down to the lowest
// odd one are reversed in place, as the bidirectional algorithm orders runs on a line.
std::vector<const ShapedGlyph*> VisualOrder(const ShapedText& text, Line line) {
    std::vector<Piece> pieces;
    int highest = 0;
    int lowestOdd = 127;
    for (const ShapedItem& item : text.items) {
        if (item.end <= line.begin || item.begin >= line.end) continue;
        Piece piece{item.level, {}};
        for (const ShapedGlyph& glyph : item.glyphs) {
            if (glyph.cluster >= line.begin && glyph.cluster < line.end) piece.glyphs.push_back(&glyph);
        }
        highest = std::max(highest, item.level);
        if (item.level % 2) lowestOdd = std::min(lowestOdd, item.level);
        pieces.push_back(std::move(piece));
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto first = pieces.begin(); first != pieces.end();) {
            if (first->level < level) {
                ++first;
                continue;
            }
            auto last = std::find_if(first, pieces.end(), [level](const Piece& p) { return p.level < level; });
            std::reverse(first, last);
            first = last;
        }
    }
    std::vector<const ShapedGlyph*> glyphs;
    for (const Piece& piece : pieces) glyphs.insert(glyphs.end(), piece.glyphs.begin(), piece.glyphs.end());
    return glyphs;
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
    const ShapedText& text = atlas.shaper().Shape(runs, style.pixelSize, style.bold);
    const std::vector<Line> lines = BreakLines(text, style.wrap, rect.size().x);
    const FontMetrics metrics = atlas.Metrics(style.pixelSize, style.bold);
    const float block = static_cast<float>(lines.size() - 1) * metrics.lineHeight + metrics.ascender - metrics.descender;
    const int row = Row(style.alignment);
    const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + block * 0.5f : rect.min.y + block;
    std::vector<GlyphQuad> quads;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float baseline = std::round(top - metrics.ascender - static_cast<float>(i) * metrics.lineHeight);
        const float width = Width(text, lines[i]);
        const int column = Column(style.alignment);
        float pen = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
        pen = std::round(pen);
        for (const ShapedGlyph* shaped : VisualOrder(text, Trimmed(text, lines[i]))) {
            const Glyph* glyph = atlas.Find(shaped->face, shaped->glyph, style.pixelSize);
            if (glyph && glyph->size.x > 0.0f) {
                const vec2 min(pen + shaped->offset.x + glyph->bearing.x,
                               baseline + shaped->offset.y + glyph->bearing.y - glyph->size.y);
                quads.push_back({min, min + glyph->size, glyph->uvMin, glyph->uvMax, text.colors[shaped->cluster]});
            }
            pen += shaped->advance;
        }
    }
    return quads;
}

}  // namespace engine
