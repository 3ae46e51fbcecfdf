// The underline sits where the headless backend's fixed metric lays the letters out: every
// letter half the pixel size wide, lines 1.2 pixel sizes apart.
#include "bodies/underline.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/headless/headless_backend.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/frames.h"

namespace {

// A canvas with a text "Link": 600 x 100 at the canvas's centre, from its left edge, 40 units tall.
engine::Text& MakeLink(engine::World& world, const std::string& value) {
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& label = world.CreateObject("Link", &canvas.transform());
    // Centred with a width of 600, the rectangle reaches from x = -300 to 300, which is where the
    // expected positions below start from.
    label.AddComponent<engine::RectTransform>()->SetAnchored(engine::vec2(0.5f), engine::vec2(0.0f), engine::vec2(600.0f, 100.0f));
    auto* text = label.AddComponent<engine::Text>();
    text->text = value;
    text->fontSize = 40;
    // Left alignment fixes the first letter at the left edge whatever the text's length, and
    // middle alignment centres the single line on the pivot's height.
    text->alignment = engine::TextAnchor::MiddleLeft;
    return *text;
}

// One text with a start index and the underline expected for it. Position and width are compared
// only when placed is true, so the other cases leave them empty.
struct UnderlineCase {
    const char* name;
    int screenWidth;   // the canvas scale follows: 1080 is 1, 540 is 0.5
    std::string text;
    int start;
    bool placed;
    engine::vec2 position;  // canvas units from the text's pivot
    float width;
};

class UnderlineTest : public ::testing::TestWithParam<UnderlineCase> {
protected:
    // The backend is local to the constructor and the layout depends on it, so the frames are
    // stepped here, before it goes out of scope. The test bodies only read the finished line.
    UnderlineTest() {
        const UnderlineCase& c = GetParam();
        // The height keeps a 9:16 portrait shape: 1080 x 1920, or 540 x 960 for the half-scale
        // case.
        engine::HeadlessBackend backend(c.screenWidth, c.screenWidth * 16 / 9);
        backend.Open(world);
        text = &MakeLink(world, c.text);
        text->color = engine::vec4(0.2f, 0.6f, 1.0f, 1.0f);
        underline = text->gameObject().AddComponent<Underline>();
        underline->underlineStart = c.start;
        test_support::StepFrames(world, 2);
    }

    engine::World world;
    engine::Text* text = nullptr;
    Underline* underline = nullptr;
};

TEST_P(UnderlineTest, TheLineRunsUnderTheLettersFromStartToTheEnd) {
    const UnderlineCase& c = GetParam();
    engine::RectTransform* line = underline->line();
    // The line object is expected in every case, even when there is nothing to underline. Only its
    // size tells the two apart.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject().name(), "Underline");
    EXPECT_EQ(line->anchorMin, engine::vec2(0.5f)) << "anchored at the text's pivot";
    EXPECT_EQ(line->gameObject().GetComponent<engine::Image>()->color, text->color);
    if (!c.placed) {
        EXPECT_EQ(line->sizeDelta, engine::vec2(0.0f)) << "nothing to underline: the line stays empty";
        return;
    }
    // Letters are 20 units wide from x = -300; the line's top is 20 above the pivot and the
    // line 48 tall, so the underline sits 28 below the pivot, 4.8 units thick.
    EXPECT_NEAR(line->anchoredPosition.x, c.position.x, 1e-3f);
    EXPECT_NEAR(line->anchoredPosition.y, c.position.y, 1e-3f);
    EXPECT_NEAR(line->sizeDelta.x, c.width, 1e-3f);
    EXPECT_NEAR(line->sizeDelta.y, 4.8f, 1e-3f);
}

// The x position is the underline's centre. "Hello world" is 11 letters of 20, so 220 wide and
// centred at -300 + 110 = -190. From index 6 the left end is -300 + 120 = -180 and five letters
// make 100, centre -130. The start index counts visible letters, not tag characters: index 3 of
// "Hi there" begins at -240. Ideographs are 40 wide, so two of them from index 1 cover 80 from
// -260, centre -220. A start that is negative, or at or past the end, places nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnderlineTest,
    ::testing::Values(
        UnderlineCase{"WholeText", 1080, "Hello world", 0, true, {-190.0f, -28.0f}, 220.0f},
        UnderlineCase{"LastWord", 1080, "Hello world", 6, true, {-130.0f, -28.0f}, 100.0f},
        UnderlineCase{"HalfScaleCanvasGivesTheSameUnits", 540, "Hello world", 0, true, {-190.0f, -28.0f}, 220.0f},
        UnderlineCase{"ColourTagsTakeNoRoom", 1080, "<color=#FF0000>Hi</color> there", 3, true, {-190.0f, -28.0f}, 100.0f},
        UnderlineCase{"IdeographsAreWholeWidth", 1080, "\u661f\u661f\u661f", 1, true, {-220.0f, -28.0f}, 80.0f},
        UnderlineCase{"StartAtTheEnd", 1080, "Hello", 5, false, {}, 0.0f},
        UnderlineCase{"StartPastTheEnd", 1080, "Hello", 9, false, {}, 0.0f},
        UnderlineCase{"NegativeStart", 1080, "Hello", -1, false, {}, 0.0f},
        UnderlineCase{"EmptyText", 1080, "", 0, false, {}, 0.0f}),
    [](const auto& param) { return std::string(param.param.name); });

// No backend is opened here, so the text never gets a layout. The line must still exist, with size
// zero.
TEST(UnderlineWithoutBackend, AWorldThatLaysNothingOutDrawsNoLine) {
    engine::World world;
    auto* underline = MakeLink(world, "Hello").gameObject().AddComponent<Underline>();
    test_support::StepFrames(world, 2);
    ASSERT_NE(underline->line(), nullptr);
    EXPECT_EQ(underline->line()->sizeDelta, engine::vec2(0.0f));
}

// The underline is worked out again when the text changes, not just once at the start. "Hi" gives
// 2 x 20 = 40 units; one frame after the change "Hello" gives 5 x 20 = 100, and the new colour has
// been taken over too.
TEST(UnderlineFollowsTheText, ALongerTextLengthensTheLine) {
    engine::World world;
    engine::HeadlessBackend backend;
    backend.Open(world);
    engine::Text* text = &MakeLink(world, "Hi");
    auto* underline = text->gameObject().AddComponent<Underline>();
    test_support::StepFrames(world, 2);
    EXPECT_NEAR(underline->line()->sizeDelta.x, 40.0f, 1e-3f);
    text->text = "Hello";
    text->color = engine::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    test_support::StepFrames(world, 1);
    EXPECT_NEAR(underline->line()->sizeDelta.x, 100.0f, 1e-3f);
    EXPECT_EQ(underline->line()->gameObject().GetComponent<engine::Image>()->color, text->color);
}

}  // namespace
