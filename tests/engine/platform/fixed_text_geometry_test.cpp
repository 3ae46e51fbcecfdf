// The headless layout: the shared line rules over a fixed metric, as places a test can name.
#include "engine/platform/headless/fixed_text_geometry.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

class FixedTextGeometryTest : public ::testing::Test {
protected:
    FixedTextGeometryTest() {
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        GameObject& label = world.CreateObject("Label", &root.transform());
        rect = label.AddComponent<RectTransform>();
        // 200 x 200 with its lower-left corner at the canvas's, pivot there too.
        rect->SetAnchored(vec2(0.0f), vec2(0.0f), vec2(200.0f));
        text = label.AddComponent<Text>();
        text->fontSize = 20;  // letters 10 wide, lines 24 apart, ascender 16
        text->alignment = TextAnchor::UpperLeft;
    }
    TextGeometry Layout(const std::string& value) {
        text->text = value;
        return FixedTextGeometry().Layout(*text);
    }

    World world;
    RectTransform* rect = nullptr;
    Text* text = nullptr;
};

TEST_F(FixedTextGeometryTest, LettersFollowOneAnotherAndTheCaretEndsTheText) {
    const TextGeometry laid = Layout("abc");
    ASSERT_EQ(laid.characters.size(), 4u);
    ASSERT_EQ(laid.lines.size(), 1u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(laid.characters[i].cursor, vec2(10.0f * static_cast<float>(i), 200.0f)) << i;
        EXPECT_EQ(laid.characters[i].width, 10.0f);
    }
    EXPECT_EQ(laid.characters[3].cursor, vec2(30.0f, 200.0f));
    EXPECT_EQ(laid.characters[3].width, 0.0f);
    EXPECT_EQ(laid.lines[0].height, 24.0f);
}

TEST_F(FixedTextGeometryTest, AWrappedWordStartsTheNextLine) {
    // 200 units hold 20 letters: "second" does not fit after the first 15 and moves down.
    const TextGeometry laid = Layout("first long line second");
    ASSERT_EQ(laid.lines.size(), 2u);
    EXPECT_EQ(laid.lines[1].firstCharacter, 16u);
    EXPECT_EQ(laid.lines[1].top, laid.lines[0].top - 24.0f);
    EXPECT_EQ(laid.characters[16].cursor, vec2(0.0f, 176.0f));
    // The space the line broke at takes no room: it sits at the end of the first line.
    EXPECT_EQ(laid.characters[15].cursor, vec2(150.0f, 200.0f));
}

TEST_F(FixedTextGeometryTest, PlacesAreFromThePivotAndFollowTheAlignment) {
    rect->pivot = vec2(0.5f);
    rect->anchoredPosition = vec2(100.0f);
    text->alignment = TextAnchor::MiddleCenter;
    const TextGeometry laid = Layout("ab\ncd");
    ASSERT_EQ(laid.lines.size(), 2u);
    // Two lines make a block of 24 + 16 + 4 = 44, centred: the first line's top is 22 up.
    EXPECT_EQ(laid.characters[0].cursor, vec2(-10.0f, 22.0f));
    EXPECT_EQ(laid.characters[3].cursor, vec2(-10.0f, -2.0f));
    EXPECT_EQ(laid.characters[2].cursor, vec2(10.0f, 22.0f)) << "the newline ends the first line";
}

TEST_F(FixedTextGeometryTest, ATextWithoutARectHasNoPlaces) {
    GameObject& loose = world.CreateObject("Loose");
    Text* bare = loose.AddComponent<Text>();
    bare->text = "abc";
    EXPECT_TRUE(FixedTextGeometry().Layout(*bare).characters.empty());
}

}  // namespace
}  // namespace engine
