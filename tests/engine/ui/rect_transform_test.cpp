#include "tests/engine/ui/ui_fixture.h"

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

}  // namespace
}  // namespace engine
