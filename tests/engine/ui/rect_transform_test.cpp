#include "tests/engine/ui/ui_fixture.h"

#include <cmath>
#include <string>

#include "engine/ui/ui_events.h"

namespace engine {
namespace {

using RectTransformTest = UiFixture;

void ExpectRect(const UiRect& rect, vec2 min, vec2 max) {
    EXPECT_NEAR(rect.min.x, min.x, 1e-3f);
    EXPECT_NEAR(rect.min.y, min.y, 1e-3f);
    EXPECT_NEAR(rect.max.x, max.x, 1e-3f);
    EXPECT_NEAR(rect.max.y, max.y, 1e-3f);
}

// Layout keeps who-is-whose between calls: every change of the tree must still show.
TEST_F(RectTransformTest, LayoutFollowsReparentingAndRectsThatComeAndGo) {
    Image& left = MakeImage("left", {200, 200}, {200, 200});
    Image& right = MakeImage("right", {800, 200}, {200, 200});
    Image& child = MakeImage("child", {50, 50}, {20, 20}, &left.transform());
    auto* rect = child.gameObject().GetComponent<RectTransform>();
    ExpectRect(rect->CanvasRect(), {140, 140}, {160, 160});
    child.transform().SetParent(&right.transform(), false);
    ExpectRect(rect->CanvasRect(), {740, 140}, {760, 160});
    // A plain object between them: no parent rect, so the child lays out in the reference.
    GameObject& plain = world.CreateObject("plain", &right.transform());
    child.transform().SetParent(&plain.transform(), false);
    ExpectRect(rect->CanvasRect(), {40, 40}, {60, 60});
    plain.AddComponent<RectTransform>()->SetAnchored(vec2(0.0f), {100, 100}, {0, 0});
    ExpectRect(rect->CanvasRect(), {840, 240}, {860, 260});
    world.Destroy(plain.GetComponent<RectTransform>());
    Frame();
    ExpectRect(rect->CanvasRect(), {40, 40}, {60, 60});
    EXPECT_FLOAT_EQ(rect->CanvasScale(), 0.5f);
}

// The local rect is the rect in its parent's own space: a scaled, turned parent changes where
// the child is drawn, never the local rect, which stays the drawing's rect before the turn.
TEST_F(RectTransformTest, ALocalRectIgnoresTheScaleAndTurnAboveIt) {
    Image& parent = MakeImage("parent", {540, 960}, {400, 200});
    parent.transform().SetLocalScale(vec3(2.0f));
    parent.transform().SetLocalEulerAngles(vec3(0.0f, 0.0f, 30.0f));
    Image& stretched = MakeImage("stretched", {0, 0}, {0, 0}, &parent.transform());
    auto* inset = stretched.gameObject().GetComponent<RectTransform>();
    inset->Stretch(10.0f);
    Image& corner = MakeImage("corner", {0, 0}, {0, 0}, &parent.transform());
    auto* pinned = corner.gameObject().GetComponent<RectTransform>();
    pinned->anchorMin = pinned->anchorMax = pinned->pivot = vec2(1.0f, 0.0f);
    pinned->anchoredPosition = {-5, 5};
    pinned->sizeDelta = {50, 20};

    ExpectRect(parent.gameObject().GetComponent<RectTransform>()->LocalRect(), {340, 860}, {740, 1060});
    ExpectRect(inset->LocalRect(), {350, 870}, {730, 1050});
    ExpectRect(pinned->LocalRect(), {685, 865}, {735, 885});
    // Drawn, the same rects carry the parent's scale and turn.
    const TurnedRect drawn = inset->CanvasFrame();
    ExpectRect({vec2(0.0f), drawn.upright.size()}, {0, 0}, {760, 360});
    EXPECT_NEAR(drawn.degrees, 30.0f, 1e-3f);
}

struct TurnCase {
    const char* name;
    float degrees;
    vec2 pivot;
};

vec2 Turned(vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    return {std::cos(a) * v.x - std::sin(a) * v.y, std::sin(a) * v.x + std::cos(a) * v.y};
}

class TurnedRectTest : public UiFixture, public ::testing::WithParamInterface<TurnCase> {};

// A 400 x 100 bar whose pivot sits at (540, 960), turned about the pivot: where it is drawn,
// the box round it, what a touch hits, and a child hanging from its right end.
TEST_P(TurnedRectTest, ATurnedRectTurnsAboutItsPivotAndCarriesItsChildren) {
    const auto [name, degrees, pivot] = GetParam();
    const vec2 pivotPoint{540.0f, 960.0f};
    const vec2 size{400.0f, 100.0f};
    Image& bar = MakeImage("Bar", pivotPoint, size);
    auto* rect = bar.gameObject().GetComponent<RectTransform>();
    rect->pivot = pivot;
    bar.transform().SetLocalRotation(Euler(0.0f, 0.0f, degrees));
    Image& tip = MakeImage("Tip", {0.0f, 0.0f}, {20.0f, 20.0f}, &bar.transform());
    auto* tipRect = tip.gameObject().GetComponent<RectTransform>();
    tipRect->anchorMin = tipRect->anchorMax = {1.0f, 0.5f};
    tip.transform().SetLocalRotation(Euler(0.0f, 0.0f, 10.0f));

    const vec2 centre = pivotPoint + Turned(size * (vec2(0.5f) - pivot), degrees);
    const TurnedRect frame = rect->CanvasFrame();
    EXPECT_NEAR(glm::distance(frame.upright.center(), centre), 0.0f, 1e-2f);
    EXPECT_NEAR(frame.upright.size().x, size.x, 1e-3f);
    EXPECT_NEAR(frame.upright.size().y, size.y, 1e-3f);
    EXPECT_NEAR(std::remainder(frame.degrees - degrees, 360.0f), 0.0f, 1e-3f);
    const float c = std::fabs(std::cos(glm::radians(degrees))), s = std::fabs(std::sin(glm::radians(degrees)));
    const vec2 half{c * size.x * 0.5f + s * size.y * 0.5f, s * size.x * 0.5f + c * size.y * 0.5f};
    ExpectRect(rect->CanvasRect(), centre - half, centre + half);
    ExpectRect(rect->ScreenRect(), Screen(centre - half), Screen(centre + half));

    // The child turns with the bar about the bar's pivot, and by its own angle on top.
    const vec2 tipCentre = centre + Turned({size.x * 0.5f, 0.0f}, degrees);
    const TurnedRect tipFrame = tipRect->CanvasFrame();
    EXPECT_NEAR(glm::distance(tipFrame.upright.center(), tipCentre), 0.0f, 1e-2f);
    EXPECT_NEAR(std::remainder(tipFrame.degrees - degrees - 10.0f, 360.0f), 0.0f, 1e-3f);

    // Touches hit the turned quad itself, not the box round it.
    const vec2 alongBar = centre + Turned({180.0f, 0.0f}, degrees);
    EXPECT_EQ(world.ui().HitTest(Screen(alongBar)), &bar);
    EXPECT_TRUE(rect->ScreenContains(Screen(alongBar)));
    const vec2 boxCorner = centre + half - vec2(4.0f);
    const bool axisAligned = c > 0.999f || s > 0.999f;
    EXPECT_EQ(rect->ScreenContains(Screen(boxCorner)), axisAligned);
    const vec2 acrossBar = centre + Turned({0.0f, 120.0f}, degrees);
    EXPECT_EQ(world.ui().HitTest(Screen(acrossBar)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedRectTest,
                         ::testing::Values(TurnCase{"Upright", 0.0f, vec2(0.5f)}, TurnCase{"Thirty", 30.0f, vec2(0.5f)},
                                           TurnCase{"Quarter", 90.0f, vec2(0.5f)},
                                           TurnCase{"EighthBack", -45.0f, vec2(0.5f)},
                                           TurnCase{"Half", 180.0f, vec2(0.5f)},
                                           TurnCase{"MoreThanATurn", 390.0f, vec2(0.5f)},
                                           TurnCase{"QuarterAboutTheLeftEnd", 90.0f, vec2(0.0f, 0.5f)},
                                           TurnCase{"BackAboutAPointBelow", -120.0f, vec2(0.5f, -2.0f)}),
                         [](const ::testing::TestParamInfo<TurnCase>& param) { return std::string(param.param.name); });

// A turned, scaled-up parent: the child's rect is its own size times the scale, turned.
TEST_F(RectTransformTest, ScaleAndTurnComposeAboutThePivot) {
    Image& wheel = MakeImage("Wheel", {540, 960}, {400, 400});
    wheel.transform().SetLocalScale(vec3(2.0f, 2.0f, 1.0f));
    wheel.transform().SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    Image& label = MakeImage("Label", {200, 350}, {40, 20}, &wheel.transform());
    const TurnedRect frame = label.gameObject().GetComponent<RectTransform>()->CanvasFrame();
    // (0, 150) from the wheel's centre, doubled and turned a quarter anticlockwise.
    EXPECT_NEAR(frame.upright.center().x, 540.0f - 300.0f, 1e-2f);
    EXPECT_NEAR(frame.upright.center().y, 960.0f, 1e-2f);
    EXPECT_NEAR(frame.upright.size().x, 80.0f, 1e-3f);
    EXPECT_NEAR(frame.upright.size().y, 40.0f, 1e-3f);
    EXPECT_NEAR(frame.degrees, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
