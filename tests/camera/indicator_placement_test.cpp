#include "camera/indicator_placement.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/camera/camera_test_world.h"

namespace {

using engine::vec2;
using engine::vec3;

class IndicatorPlacementTest : public CameraWorldTest {
protected:
    IndicatorPlacementTest() {
        // At the origin, looking along +z with y up, on the 540 x 960 window.
        camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
    }
    engine::Camera* camera = nullptr;
};

struct EdgeCase {
    const char* where;
    vec3 target;
    vec2 expected;  // screen pixels, 20 pixels kept free at each edge
};

TEST_F(IndicatorPlacementTest, TargetsOffTheScreenOrBehindTheCameraSitOnTheEdgeOnTheirSide) {
    const EdgeCase cases[] = {
        {"in front, centre", {0, 0, 10}, {270, 480}},
        {"off the right", {100, 0, 10}, {520, 480}},
        {"off the left", {-100, 0, 10}, {20, 480}},
        {"above", {0, 100, 10}, {270, 940}},
        {"below", {0, -100, 10}, {270, 20}},
        {"behind, to the right", {5, 0, -10}, {520, 480}},
        {"behind, to the left", {-5, 0, -10}, {20, 480}},
        {"behind, above", {0, 5, -10}, {270, 940}},
        {"behind, below", {0, -5, -10}, {270, 20}},
        {"straight behind", {0, 0, -10}, {270, 20}},
    };
    for (const EdgeCase& c : cases) {
        const vec2 point = IndicatorPlacement::ScreenPoint(*camera, c.target, 20.0f);
        EXPECT_NEAR(point.x, c.expected.x, 0.5f) << c.where;
        EXPECT_NEAR(point.y, c.expected.y, 0.5f) << c.where;
    }
}

TEST_F(IndicatorPlacementTest, AnOffScreenTargetKeepsItsDirectionFromTheCentre) {
    // Up and to the right, twice as far right as up: the right edge, a quarter above the centre.
    const vec3 viewport = camera->WorldToViewportPoint({40, 20, 10});
    const vec2 edge = IndicatorPlacement::EdgeViewport(viewport);
    EXPECT_FLOAT_EQ(edge.x, 1.0f);
    EXPECT_NEAR((edge.y - 0.5f) / (edge.x - 0.5f), (viewport.y - 0.5f) / (viewport.x - 0.5f), 1e-4f);
}

TEST(IndicatorMargins, LabelsShowOnlyInsideTheMargins) {
    EXPECT_TRUE(IndicatorPlacement::InMargins({0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(IndicatorPlacement::InMargins({0.05f, 0.1f, 1.0f}));
    EXPECT_FALSE(IndicatorPlacement::InMargins({0.04f, 0.5f, 1.0f}));
    EXPECT_FALSE(IndicatorPlacement::InMargins({0.5f, 0.91f, 1.0f}));
    // A body behind the camera that projects inside them keeps its label at the edge.
    EXPECT_TRUE(IndicatorPlacement::InMargins({0.5f, 0.5f, -1.0f}));
    EXPECT_FALSE(IndicatorPlacement::OnScreen({0.5f, 0.5f, -1.0f}));
}

}  // namespace
