/*
 * Shapes text in narrowing steps: Shape looks for a kept result, Build decodes the runs and splits
 * them at newlines, ShapeParagraph cuts a paragraph where level or face changes, and ShapeItem
 * runs HarfBuzz on each stretch. They all fill one ShapedText, whose codes, colors and advances
 * run in parallel, one entry per letter. Indices in items and clusters count from the start of the
 * whole text, while levels and HarfBuzz count from the start of the paragraph, hence the offsets
 * by `begin`.
 */
#include "engine/platform/sdl/text_shaper.h"

#include <fribidi.h>
#include <hb.h>

#include <cstring>

#include "engine/platform/sdl/font_set.h"
#include "engine/ui/text_lines.h"

namespace engine {
namespace {

// Each text is preceded by its length, so different splits into runs cannot yield the same key:
// "Hi" adds "2:Hi". Colours go in as raw bytes, so a text whose colour fades is shaped anew for
// every shade.
std::string KeyOf(const std::vector<TextRun>& runs, int pixelSize, bool bold) {
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r");
    for (const TextRun& run : runs) {
        char color[sizeof(vec4)];
        std::memcpy(color, &run.color, sizeof(vec4));
        key.append(color, sizeof(vec4));
        key += std::to_string(run.text.size()) + ":" + run.text;
    }
    return key;
}

// FriBiDi's levels for one paragraph; the paragraph's direction comes from its first strong letter.
std::vector<FriBidiLevel> Levels(const std::vector<FriBidiChar>& text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size(), 0);
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means FriBiDi failed; the paragraph is then treated as plain left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), 0);
    }
    return levels;
}

}  // namespace

// The returned reference lasts until a later call finds kKept results and clears them all.
// Rehashing alone does not move map elements, so it stays good across other insertions.
const ShapedText& TextShaper::Shape(const std::vector<TextRun>& runs, int pixelSize, bool bold) {
    std::string key = KeyOf(runs, pixelSize, bold);
    if (auto it = kept_.find(key); it != kept_.end()) return it->second;
    if (kept_.size() >= kKept) kept_.clear();
    return kept_.emplace(std::move(key), Build(runs, pixelSize, bold)).first->second;
}

ShapedText TextShaper::Build(const std::vector<TextRun>& runs, int pixelSize, bool bold) {
    ShapedText shaped;
    for (const TextRun& run : runs) {
        const std::u32string codes = DecodeUtf8(run.text);
        shaped.codes += codes;
        shaped.colors.insert(shaped.colors.end(), codes.size(), run.color);
    }
    shaped.advances.assign(shaped.codes.size(), 0.0f);
    size_t begin = 0;
    // For "a\n\nb" this shapes [0, 1), skips the empty paragraph at 2 and shapes [3, 4). Newlines
    // belong to no item and keep an advance of 0.
    while (begin <= shaped.codes.size()) {
        size_t end = shaped.codes.find(U'\n', begin);
        if (end == std::u32string::npos) end = shaped.codes.size();
        if (end > begin) ShapeParagraph(shaped, begin, end, pixelSize, bold);
        begin = end + 1;
    }
    return shaped;
}

// Needs begin < end, as the last item reads a level even if the loop never splits. Letters with
// levels 0, 0, 0, 1, 1 in one face become the items [0, 3) and [3, 5).
void TextShaper::ShapeParagraph(ShapedText& shaped, size_t begin, size_t end, int pixelSize, bool bold) {
    const std::vector<FriBidiChar> paragraph(shaped.codes.begin() + static_cast<std::ptrdiff_t>(begin),
                                             shaped.codes.begin() + static_cast<std::ptrdiff_t>(end));
    const std::vector<FriBidiLevel> levels = Levels(paragraph);
    int face = -1;
    size_t start = begin;
    for (size_t i = begin; i < end; ++i) {
        const int picked = fonts_.Pick(shaped.codes[i], bold, face);
        const bool split = i > begin && (picked != face || levels[i - begin] != levels[i - 1 - begin]);
        if (split) {
            ShapedItem item{levels[start - begin], start, i, {}};
            ShapeItem(shaped, item, paragraph, begin, face, pixelSize);
            shaped.items.push_back(std::move(item));
            start = i;
        }
        // Updated only after the split, because the item just closed has to be shaped with the
        // face of its own letters.
        face = picked;
    }
    ShapedItem item{levels[start - begin], start, end, {}};
    ShapeItem(shaped, item, paragraph, begin, face, pixelSize);
    shaped.items.push_back(std::move(item));
}

void TextShaper::ShapeItem(ShapedText& shaped, ShapedItem& item, const std::vector<std::uint32_t>& paragraph,
                           size_t paragraphBegin, int face, int pixelSize) {
    hb_font_t* font = fonts_.Font(face, pixelSize);
    // Without a font the item stays in the list with no glyphs, and its letters take no width.
    if (!font) return;
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole paragraph goes in as context, so letters join across the item's edges; clusters
    // are then indices into the paragraph.
    hb_buffer_add_utf32(buffer, paragraph.data(), static_cast<int>(paragraph.size()),
                        static_cast<unsigned>(item.begin - paragraphBegin), static_cast<int>(item.end - item.begin));
    hb_buffer_set_direction(buffer, item.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in script and language from the text; the direction set above is kept, since only
    // unset properties are guessed.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    item.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.face = face;
        glyph.glyph = infos[i].codepoint;
        // Positions are in 64ths of a pixel: 640 is 10 pixels.
        glyph.advance = static_cast<float>(positions[i].x_advance) / 64.0f;
        glyph.offset = vec2(static_cast<float>(positions[i].x_offset), static_cast<float>(positions[i].y_offset)) / 64.0f;
        glyph.cluster = paragraphBegin + infos[i].cluster;
        // Added up, because one letter may yield several glyphs. When one glyph covers letters 4
        // and 5, letter 4 gets the whole advance and 5 keeps 0.
        shaped.advances[glyph.cluster] += glyph.advance;
        item.glyphs.push_back(glyph);
    }
    hb_buffer_destroy(buffer);
}

}  // namespace engine
