// Shaping and ordering of the ten languages' scripts, without a window: the fonts come from
// fontconfig (DejaVu Sans, Noto Sans CJK, Noto Sans Arabic installed by scripts/setup).
#include "engine/platform/sdl/text_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/sdl/font_set.h"
#include "engine/platform/sdl/glyph_atlas.h"
#include "engine/platform/sdl/text_layout.h"

namespace engine {
namespace {

const vec4 kWhite{1.0f};
const vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

class TextShaperTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts.Init()); }

    std::vector<ShapedGlyph> Glyphs(const std::string& text) {
        std::vector<ShapedGlyph> glyphs;
        for (const ShapedItem& item : shaper.Shape({{text, kWhite}}, 32, false).items) {
            glyphs.insert(glyphs.end(), item.glyphs.begin(), item.glyphs.end());
        }
        return glyphs;
    }

    FontSet fonts;
    TextShaper shaper{fonts};
};

TEST_F(TextShaperTest, ArabicWordJoinsItsLettersAndRunsRightToLeft) {
    // "سلام": seen, lam, alef, meem. Alone each letter takes its isolated form.
    const std::string word = "\u0633\u0644\u0627\u0645";
    const std::u32string letters = U"\u0633\u0644\u0627\u0645";
    const std::vector<ShapedGlyph> joined = Glyphs(word);
    ASSERT_FALSE(joined.empty());
    const ShapedText& shaped = shaper.Shape({{word, kWhite}}, 32, false);
    ASSERT_EQ(shaped.items.size(), 1u);
    EXPECT_EQ(shaped.items[0].level % 2, 1) << "an Arabic word is a right-to-left run";
    // Seen starts the word: its joined (initial) form is another glyph than the isolated one.
    std::string seen = "\u0633";
    const unsigned isolatedSeen = Glyphs(seen)[0].glyph;
    const auto first = std::find_if(joined.begin(), joined.end(), [](const ShapedGlyph& g) { return g.cluster == 0; });
    ASSERT_NE(first, joined.end());
    EXPECT_NE(first->glyph, isolatedSeen);
    // Visual order: left to right the clusters fall, so the first letter is drawn rightmost.
    for (size_t i = 1; i < joined.size(); ++i) EXPECT_LE(joined[i].cluster, joined[i - 1].cluster);
    EXPECT_EQ(joined.front().cluster, letters.size() - 1);
    EXPECT_EQ(joined.back().cluster, 0u);
}

TEST_F(TextShaperTest, EachScriptGoesToAFaceThatDrawsIt) {
    // Latin, kana and kanji, Hangul and Arabic each get a face with a real glyph (not .notdef).
    for (const std::string text : {"Atoms", "\u60d1\u661f\u30ec\u30d9\u30eb", "\ud589\uc131", "\u0643\u0648\u0643\u0628"}) {
        for (const ShapedGlyph& glyph : Glyphs(text)) EXPECT_NE(glyph.glyph, 0u) << text;
    }
    const int latin = Glyphs("A")[0].face;
    EXPECT_NE(Glyphs("\u60d1")[0].face, latin);
    EXPECT_NE(Glyphs("\u0643")[0].face, latin);
    // A space between Arabic words stays in the Arabic run.
    const ShapedText& phrase = shaper.Shape({{"\u0643\u0648\u0643\u0628 \u062c\u062f\u064a\u062f", kWhite}}, 32, false);
    EXPECT_EQ(phrase.items.size(), 1u);
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(atlas.Init()); }

    std::vector<GlyphQuad> Layout(const std::vector<TextRun>& runs, bool wrap = false, float width = 2000.0f) {
        TextStyle style;
        style.pixelSize = 32;
        style.alignment = TextAnchor::MiddleLeft;
        style.wrap = wrap;
        return LayoutText(atlas, runs, style, UiRect{vec2(0.0f), vec2(width, 400.0f)});
    }

    GlyphAtlas atlas;
};

TEST_F(TextLayoutTest, ArabicInsideLatinIsDrawnRightToLeftBetweenTheLatinWords) {
    // "Go كوكب now": the Arabic word stays between the two Latin words, its letters reversed.
    const std::vector<GlyphQuad> plain = Layout({{"Go now", kWhite}});
    const std::vector<GlyphQuad> mixed = Layout({{"Go ", kWhite}, {"\u0643\u0648\u0643\u0628", kRed}, {" now", kWhite}});
    ASSERT_EQ(plain.size(), 5u);
    ASSERT_GT(mixed.size(), plain.size());
    // Latin glyphs are white, the Arabic ones red: reds are contiguous and between the whites.
    std::vector<bool> red;
    for (const GlyphQuad& quad : mixed) red.push_back(quad.color == kRed);
    const auto firstRed = std::find(red.begin(), red.end(), true);
    const auto lastRed = std::find(red.rbegin(), red.rend(), true).base();
    EXPECT_EQ(firstRed - red.begin(), 2);
    EXPECT_EQ(red.end() - lastRed, 3);
    EXPECT_TRUE(std::all_of(firstRed, lastRed, [](bool r) { return r; }));
    for (size_t i = 1; i < mixed.size(); ++i) EXPECT_GE(mixed[i].min.x, mixed[i - 1].min.x - 8.0f);
}

TEST_F(TextLayoutTest, ColourTagInsideAnArabicWordKeepsItsJoins) {
    // The same word, its first letter coloured: the same glyphs, only the colours differ.
    const std::vector<GlyphQuad> whole = Layout({{"\u0633\u0644\u0627\u0645", kWhite}});
    const std::vector<GlyphQuad> split = Layout({{"\u0633", kRed}, {"\u0644\u0627\u0645", kWhite}});
    ASSERT_EQ(whole.size(), split.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(whole[i].uvMin, split[i].uvMin) << i;
        EXPECT_EQ(whole[i].min, split[i].min) << i;
    }
    // The first letter is drawn rightmost, in red.
    const auto rightmost = std::max_element(split.begin(), split.end(), [](const GlyphQuad& a, const GlyphQuad& b) {
        return a.max.x < b.max.x;
    });
    EXPECT_EQ(rightmost->color, kRed);
}

TEST_F(TextLayoutTest, JapaneseWrapsBetweenIdeographsWithoutSpaces) {
    const std::string text = "\u3053\u308c\u306f\u9577\u3044\u6587\u7ae0\u3067\u3059\u3001\u9577\u3044\u6587\u7ae0\u3067\u3059";
    const std::vector<GlyphQuad> quads = Layout({{text, kWhite}}, true, 200.0f);
    ASSERT_EQ(quads.size(), 16u);
    float lowest = quads[0].min.y;
    float highest = quads[0].min.y;
    for (const GlyphQuad& quad : quads) {
        EXPECT_LE(quad.max.x, 201.0f);
        lowest = std::min(lowest, quad.min.y);
        highest = std::max(highest, quad.min.y);
    }
    EXPECT_GT(highest - lowest, 30.0f) << "the sentence takes more than one line";
}

TEST_F(TextLayoutTest, LetterPlacesAgreeWithTheDrawnGlyphs) {
    TextStyle style;
    style.pixelSize = 32;
    style.alignment = TextAnchor::MiddleLeft;
    style.wrap = false;
    const UiRect rect{vec2(0.0f), vec2(2000.0f, 400.0f)};
    const std::vector<GlyphQuad> quads = LayoutText(atlas, {{"Atoms", kWhite}}, style, rect);
    const TextGeometry laid = LayoutCharacters(*atlas.typesetter(), {{"Atoms", kWhite}}, style, rect, vec2(0.0f));
    ASSERT_EQ(quads.size(), 5u);
    ASSERT_EQ(laid.characters.size(), 6u) << "five letters and the caret";
    for (size_t i = 0; i < quads.size(); ++i) {
        // Each glyph's ink lies within its letter's advance, give or take the side bearings.
        EXPECT_GE(quads[i].min.x, laid.characters[i].cursor.x - 3.0f) << i;
        EXPECT_LE(quads[i].max.x, laid.characters[i].cursor.x + laid.characters[i].width + 3.0f) << i;
        EXPECT_GT(laid.characters[i + 1].cursor.x, laid.characters[i].cursor.x);
    }
    // The line's top is above every glyph.
    for (const GlyphQuad& quad : quads) EXPECT_LE(quad.max.y, laid.characters[0].cursor.y + 1.0f);
    // An Arabic word runs right to left: its first letter is placed rightmost.
    const TextGeometry arabic = LayoutCharacters(*atlas.typesetter(), {{"\u0633\u0644\u0627\u0645", kWhite}}, style, rect, vec2(0.0f));
    ASSERT_EQ(arabic.characters.size(), 5u);
    EXPECT_GT(arabic.characters[0].cursor.x, arabic.characters[3].cursor.x);
}

}  // namespace
}  // namespace engine
