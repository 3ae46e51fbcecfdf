/*
 * Turns coloured runs into placed quads for drawing, or into letter positions for code that asks
 * where the text is. Both entry points run the same chain: ShapeFitted picks the pixel size and
 * shapes, BreakLines and AlignLines give each line its baseline and starting pen, and VisualOrder
 * puts a line's glyphs left to right. The two must stay in step, or the reported letters drift
 * from the drawn ones.
 */
#include "engine/platform/sdl/text_layout.h"

#include <algorithm>

#include "engine/platform/sdl/glyph_atlas.h"
#include "engine/ui/text_fit.h"

namespace engine {
namespace {

// One item's glyphs that fall on a line, still in the item's visual order.
struct Piece {
    int level;
    std::vector<const ShapedGlyph*> glyphs;
};

// The line's glyphs left to right: pieces at each level from the highest down to the lowest
// odd one are reversed in place, as the bidirectional algorithm orders runs on a line.
std::vector<const ShapedGlyph*> VisualOrder(const ShapedText& text, TextLine line) {
    std::vector<Piece> pieces;
    int highest = 0;
    // Starts above the levels bidirectional text reaches, so a line without odd levels skips the
    // reversing loop below.
    int lowestOdd = 127;
    for (const ShapedItem& item : text.items) {
        if (item.end <= line.begin || item.begin >= line.end) continue;
        Piece piece{item.level, {}};
        for (const ShapedGlyph& glyph : item.glyphs) {
            // An item cut by a line break gives each line just the glyphs whose cluster lies in
            // it.
            if (glyph.cluster >= line.begin && glyph.cluster < line.end) piece.glyphs.push_back(&glyph);
        }
        highest = std::max(highest, item.level);
        if (item.level % 2) lowestOdd = std::min(lowestOdd, item.level);
        pieces.push_back(std::move(piece));
    }
    // Pieces A B C D E at levels 0 1 2 1 0 stay put at level 2, where C stands alone; at level 1
    // the stretch B C D turns, giving A D C B E. Glyphs inside a piece are already in visual order
    // and are not turned.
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

// The runs shaped at the size the shared fit rule picks for `rect`; `style` comes back with that
// size, and whether the text fits at it.
const ShapedText& ShapeFitted(TextShaper& shaper, FontSet& fonts, const std::vector<TextRun>& runs, TextStyle& style,
                              UiRect rect, bool* fits = nullptr) {
    const FittedText fitted = FitPixelSize(style, rect, [&](int pixelSize) {
        const ShapedText& shaped = shaper.Shape(runs, pixelSize, style.bold);
        return MeasuredText{&shaped.codes, &shaped.advances, fonts.Metrics(pixelSize, style.bold)};
    });
    style.pixelSize = fitted.pixelSize;
    if (fits) *fits = fitted.fits;
    // The fit may have tried another size last, so the text is asked for again at the chosen one;
    // the shaper owns the result.
    return shaper.Shape(runs, style.pixelSize, style.bold);
}

}  // namespace

std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, TextStyle style, UiRect rect) {
    const ShapedText& text = ShapeFitted(atlas.shaper(), atlas.typesetter()->fonts, runs, style, rect);
    const std::vector<TextLine> lines = BreakLines(text.codes, text.advances, style.wrap, rect.size().x);
    const FontMetrics metrics = atlas.Metrics(style.pixelSize, style.bold);
    const std::vector<LineStart> starts = AlignLines(text.codes, text.advances, lines, metrics, style.alignment, rect);
    std::vector<GlyphQuad> quads;
    for (size_t i = 0; i < lines.size(); ++i) {
        float pen = starts[i].pen;
        for (const ShapedGlyph* shaped : VisualOrder(text, Trimmed(text.codes, lines[i]))) {
            const Glyph* glyph = atlas.Find(shaped->face, shaped->glyph, style.pixelSize);
            // A blank or missing glyph adds no quad but still moves the pen.
            if (glyph && glyph->size.x > 0.0f) {
                // bearing.y reaches from the baseline up to the bitmap's top: baseline 100,
                // bearing 12 and height 15 put the quad between 97 and 112.
                const vec2 min(pen + shaped->offset.x + glyph->bearing.x,
                               starts[i].baseline + shaped->offset.y + glyph->bearing.y - glyph->size.y);
                quads.push_back({min, min + glyph->size, glyph->uvMin, glyph->uvMax, text.colors[shaped->cluster]});
            }
            pen += shaped->advance;
        }
    }
    return quads;
}

// Needs the typesetter but no atlas, so positions can be asked for without touching GL.
TextGeometry LayoutCharacters(Typesetter& typesetter, const std::vector<TextRun>& runs, TextStyle style, UiRect rect,
                              vec2 pivot) {
    bool fits = true;
    const ShapedText& text = ShapeFitted(typesetter.shaper, typesetter.fonts, runs, style, rect, &fits);
    const std::vector<TextLine> lines = BreakLines(text.codes, text.advances, style.wrap, rect.size().x);
    const FontMetrics metrics = typesetter.fonts.Metrics(style.pixelSize, style.bold);
    const std::vector<LineStart> starts = AlignLines(text.codes, text.advances, lines, metrics, style.alignment, rect);
    TextGeometry geometry = PlaceCharacters(text.codes.size(), lines, starts, metrics, pivot, [&](TextLine line) {
        std::vector<PlacedLetter> letters;
        for (const ShapedGlyph* glyph : VisualOrder(text, Trimmed(text.codes, line))) letters.push_back({glyph->cluster, glyph->advance});
        return letters;
    });
    geometry.pixelSize = style.pixelSize;
    geometry.overflows = !fits;
    return geometry;
}

}  // namespace engine
