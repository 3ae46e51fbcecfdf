// The free-flying camera: held within its radius at its own height, flown along the ground
// whatever its pitch, and turned by the pointer with its pitch held within a quarter turn.
#include <gtest/gtest.h>

#include "camera/radial_fly_cam.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace {

using test_support::StepFrames;
using test_support::StepSeconds;

class RadialFlyCamTest : public ::testing::Test {
protected:
    // No frame has run when this returns, so a test can still set fields before the first update.
    RadialFlyCam& Place(engine::vec3 position) {
        engine::GameObject& object = world.CreateObject("FlyCam");
        object.transform().SetPosition(position);
        return *object.AddComponent<RadialFlyCam>();
    }
    engine::vec3 Position(const RadialFlyCam& cam) { return cam.transform().position(); }

    engine::World world;
};

// A starting place and where one frame should leave it.
struct Outside {
    engine::vec3 from;
    engine::vec3 to;
};

class RadialFlyCamRadiusTest : public RadialFlyCamTest, public ::testing::WithParamInterface<Outside> {};

// One frame is enough: the camera is put back on the edge at once and does not glide there.
TEST_P(RadialFlyCamRadiusTest, APlaceOutsideTheRadiusIsPulledInAtItsOwnHeight) {
    RadialFlyCam& cam = Place(GetParam().from);
    StepFrames(world, 1);
    const engine::vec3 at = Position(cam);
    EXPECT_NEAR(at.x, GetParam().to.x, 1e-3f);
    EXPECT_NEAR(at.y, GetParam().to.y, 1e-3f);
    EXPECT_NEAR(at.z, GetParam().to.z, 1e-3f);
}

// The radius is measured on the ground plane. For (30, 100, 40) the flat distance is 50, so x and
// z are scaled by 30/50 to 18 and 24 while the height of 100 plays no part. The last place is
// about 14 from the centre and must not move.
INSTANTIATE_TEST_SUITE_P(Places, RadialFlyCamRadiusTest,
                         ::testing::Values(Outside{{40.0f, 5.0f, 0.0f}, {30.0f, 5.0f, 0.0f}},
                                           Outside{{0.0f, -7.0f, -60.0f}, {0.0f, -7.0f, -30.0f}},
                                           Outside{{30.0f, 100.0f, 40.0f}, {18.0f, 100.0f, 24.0f}},
                                           Outside{{10.0f, 2.0f, 10.0f}, {10.0f, 2.0f, 10.0f}}));

TEST_F(RadialFlyCamTest, FlyingForwardKeepsTheHeightAndStopsAtTheRadius) {
    RadialFlyCam& cam = Place({0.0f, 4.0f, 0.0f});
    cam.rotationY = 60.0f;  // looking up steeply: the flight stays on the ground plane
    // Flight along the pitched view would halve the forward speed, as cos 60 is 0.5, and lift the
    // camera; the next two checks rule out both.
    world.input().PressKey(engine::Key::Up);
    StepSeconds(world, 1.0);
    EXPECT_NEAR(Position(cam).y, 4.0f, 1e-3f);
    EXPECT_NEAR(Position(cam).z, cam.speed * 1.0f, 0.3f) << "speed units a second along the flat facing";
    StepSeconds(world, 5.0);
    // The height is zeroed before taking the length, because the limit holds for the flat distance
    // alone.
    EXPECT_NEAR(glm::length(engine::vec3(Position(cam).x, 0.0f, Position(cam).z)), cam.maxRadius, 1e-3f);
    EXPECT_NEAR(Position(cam).y, 4.0f, 1e-3f);
    // Up is let go first so that the sideways key alone moves the camera from here on.
    world.input().ReleaseKey(engine::Key::Up);
    world.input().PressKey(engine::Key::Right);
    StepSeconds(world, 2.0);
    EXPECT_NEAR(glm::length(engine::vec3(Position(cam).x, 0.0f, Position(cam).z)), cam.maxRadius, 1e-3f)
        << "sliding sideways along the edge stays on it";
    // The length check would also pass for a camera stuck at the edge; this one proves that it
    // slid.
    EXPECT_GT(Position(cam).x, 1.0f);
}

TEST_F(RadialFlyCamTest, ThePointerTurnsTheCameraAndItsPitchStopsAtAQuarterTurn) {
    RadialFlyCam& cam = Place({0.0f, 0.0f, 0.0f});
    world.input().PressTouch(0, {100.0f, 100.0f});
    // The press gets its own frame, so the first move has an earlier position to be measured from.
    StepFrames(world, 1);
    float x = 100.0f;
    float y = 100.0f;
    for (int i = 0; i < 120; ++i) {
        x += 30.0f;
        y += 60.0f;
        world.input().MoveTouch(0, {x, y});
        StepFrames(world, 1);
    }
    // 30 px a frame is 3 on the axis: 3 x 10 x 1/60 = half a degree a frame.
    EXPECT_NEAR(cam.rotationX, 120 * 0.5f, 0.5f);
    // If the vertical axis turns at the same rate, 60 px is one degree a frame and 120 frames
    // would give 120 degrees. The clamp stores the limit itself, so an exact comparison holds.
    EXPECT_EQ(cam.rotationY, 90.0f);
    // Straight up is the same direction for every yaw, so the 60 degrees turned sideways do not
    // matter here.
    const engine::vec3 forward = cam.transform().forward();
    EXPECT_NEAR(forward.y, 1.0f, 1e-3f) << "a positive pitch looks up";
}

}  // namespace
