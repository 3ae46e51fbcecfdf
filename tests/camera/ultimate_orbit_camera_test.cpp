/*
 * Drives the orbit camera with simulated touches and keys, one frame at a time, and reads its
 * angles, velocities, distances and place. A drag adds to a velocity that turns the view and is
 * damped each frame, while a pinch sets a target distance that the real distance eases towards.
 * One fixture covers touch, with the static down and up events recorded in order; a second, with
 * spin enabled, covers the spin key and camera collision. Input takes effect in the next frame, so
 * each change is followed by one.
 */
#include "camera/ultimate_orbit_camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera_test_world.h"
#include "engine/core/log.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/ui_events.h"

namespace {

using engine::vec2;
using engine::vec3;

class UltimateOrbitCameraTest : public CameraWorldTest {
protected:
    UltimateOrbitCameraTest() {
        engine::GameObject& body = world.CreateObject("Body");
        // Off the origin, so a camera that circled the world's centre instead of its target would
        // be noticed.
        body.transform().SetPosition({10.0f, 0.0f, 5.0f});
        orbit = &BuildComponent<UltimateOrbitCamera>("Main Camera", [&](UltimateOrbitCamera& o) { o.target = &body.transform(); });
        // The events are static and the handlers capture this fixture. The tokens are members
        // declared after the list they write to, so they are destroyed, and the handlers removed,
        // before it.
        down = UltimateOrbitCamera::TouchDownEvent.Subscribe([this](vec3) { events.push_back("down"); });
        up = UltimateOrbitCamera::TouchUpEvent.Subscribe([this] { events.push_back("up"); });
        Frames(1);
    }
    // One finger drags `step` pixels a frame for `frames` frames.
    void Drag(vec2 from, vec2 step, int frames) {
        // The press takes a frame of its own before the moves. The finger stays down at the end,
        // so the caller decides when to release it.
        world.input().PressTouch(0, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            world.input().MoveTouch(0, from + step * static_cast<float>(i));
            Frames(1);
        }
    }
    void Release(vec2 at) {
        world.input().ReleaseTouch(0, at);
        Frames(1);
    }

    UltimateOrbitCamera* orbit = nullptr;
    std::vector<std::string> events;
    TouchEvent<vec3>::Subscription down;
    TouchEvent<>::Subscription up;
};

TEST_F(UltimateOrbitCameraTest, TheCameraCirclesItsTargetAtItsDistance) {
    Drag(OnView(), {12.0f, 5.0f}, 20);
    Release(OnView());
    // These frames let the turn left over from the drag run on, which must not change the distance
    // either.
    Frames(10);
    const vec3 offset = orbit->transform().position() - orbit->target->position();
    EXPECT_NEAR(glm::length(offset), orbit->distance, 1e-3f);
    // A dot product of -1 means that the camera looks straight back along the offset, at the
    // target.
    EXPECT_NEAR(glm::dot(glm::normalize(offset), orbit->transform().forward()), -1.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

// Only the sign of a move counts, not its length. The velocity is applied to the angle first and
// damped by 0.9 afterwards, so x gains the whole push while the stored velocity keeps nine tenths.
// With frames of 1/60 s the push is 0.083.
TEST_F(UltimateOrbitCameraTest, TheDragSetsADirectionNotASpeed) {
    // A resting finger adds nothing; a one-pixel move adds the whole push of 5 x frame time.
    world.input().PressTouch(0, OnView());
    Frames(5);
    EXPECT_EQ(orbit->xVelocity, 0.0f);
    world.input().MoveTouch(0, OnView() + vec2(1.0f, 0.0f));
    const float before = orbit->x;
    Frames(1);
    const float push = 5.0f * static_cast<float>(test_support::kFrame);
    EXPECT_NEAR(orbit->x - before, push, 1e-5f);
    EXPECT_NEAR(orbit->xVelocity, push * 0.9f, 1e-6f);
    // This move is 300 pixels, yet it adds the same push as the single pixel did: 0.9 of a push is
    // carried over, one is added, and the sum is damped to 1.71 pushes.
    world.input().MoveTouch(0, OnView() + vec2(301.0f, 0.0f));
    Frames(1);
    EXPECT_NEAR(orbit->xVelocity, (push * 0.9f + push) * 0.9f, 1e-6f);
}

TEST_F(UltimateOrbitCameraTest, ThePitchStaysWithinItsLimitsHoweverLongTheDrag) {
    // The second drag starts at the limit the first one reached, so it crosses the full 120
    // degrees.
    for (const float dy : {-20.0f, 20.0f}) {
        Drag(OnView(), {0.0f, dy}, 600);
        EXPECT_GE(orbit->y, -60.0f);
        EXPECT_LE(orbit->y, 60.0f);
        // Shows that the drag really got to the limit; otherwise the two range checks could pass
        // on a small turn.
        EXPECT_NEAR(std::abs(orbit->y), 60.0f, 1e-3f);
        // The view itself is pitched no further than its limit.
        const vec3 forward = orbit->transform().forward();
        EXPECT_LE(std::abs(glm::degrees(std::asin(forward.y))), 60.0f + 1e-2f);
        Release(OnView());
    }
}

TEST_F(UltimateOrbitCameraTest, ADragStartedOnAButtonDoesNotTurnTheView) {
    BuildCanvasWithButton();
    Drag(OnButton(), {0.0f, 5.0f}, 30);
    // Exact zeros: the touch began on the button, so not even a small push may reach the angles.
    EXPECT_EQ(orbit->x, 0.0f);
    EXPECT_EQ(orbit->y, 0.0f);
    EXPECT_FALSE(orbit->isTouchDown);
    Release(OnButton());

    // Begun on the view, it keeps turning over the button.
    Drag(OnView(), {-20.0f, -40.0f}, 10);
    // Makes sure that the drag of (-200, -400) pixels ended over the button, without which the
    // rest would prove nothing.
    ASSERT_TRUE(world.ui().IsPointerOverUI(0));
    const float velocity = orbit->xVelocity;
    // The comparison below needs a negative velocity, where a further push to the left makes the
    // value smaller.
    ASSERT_LT(velocity, 0.0f);
    world.input().MoveTouch(0, OnButton() + vec2(-5.0f, 0.0f));
    Frames(1);
    // Damping alone would leave 0.9 of it; the move over the button pushed on.
    EXPECT_LT(orbit->xVelocity, 0.9f * velocity - 0.01f);
    EXPECT_TRUE(orbit->isTouchDown);
}

// The upper limit for the distance and the target distance expected after the pinch.
struct PinchCase {
    float maxDistance;
    float targetDistance;
};

class OrbitPinchTest : public UltimateOrbitCameraTest, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(OrbitPinchTest, PinchingInFrom300To200PixelsRaisesTheTargetDistanceBy50) {
    orbit->maxDistance = GetParam().maxDistance;
    world.input().PressTouch(0, {100.0f, 400.0f});
    world.input().PressTouch(1, {400.0f, 400.0f});
    Frames(1);
    // Without an earlier finger distance there is no change to apply, so the target keeps its
    // starting value.
    EXPECT_EQ(orbit->targetDistance, 10.0f);  // the first frame only records the distance
    world.input().MoveTouch(1, {300.0f, 400.0f});
    Frames(1);
    // The gap shrinks by 100 pixels, and each is worth 5 x 0.1 = 0.5 units, so the target goes
    // from 10 to 60.
    EXPECT_FLOAT_EQ(orbit->targetDistance, GetParam().targetDistance);
}

// The first limit leaves room for 60; the second cuts it to 25.
INSTANTIATE_TEST_SUITE_P(Limits, OrbitPinchTest, ::testing::Values(PinchCase{100.0f, 60.0f}, PinchCase{25.0f, 25.0f}));

TEST_F(UltimateOrbitCameraTest, LiftingAPinchingFingerEndsThePinchWithoutAJumpOnItsReturn) {
    // Raised so that the upper limit cannot hide a jump.
    orbit->maxDistance = 1000.0f;
    world.input().PressTouch(0, {100.0f, 400.0f});
    world.input().PressTouch(1, {400.0f, 400.0f});
    Frames(2);
    world.input().ReleaseTouch(1, {400.0f, 400.0f});
    Frames(2);
    // Zero marks that no pinch is under way, so the next one records its distance afresh.
    EXPECT_EQ(orbit->pinchDist, 0.0f);
    world.input().PressTouch(1, {150.0f, 400.0f});  // far closer than before: no jump
    Frames(1);
    // Measured against the old 300 pixels, the new gap of 50 would have added 125.
    EXPECT_EQ(orbit->targetDistance, 10.0f);
    world.input().MoveTouch(1, {155.0f, 400.0f});
    Frames(1);
    // Spreading by 5 pixels brings the target down by 2.5, to 7.5.
    EXPECT_FLOAT_EQ(orbit->targetDistance, 10.0f - 5.0f * 5.0f * 0.1f);
}

TEST_F(UltimateOrbitCameraTest, TheDistanceEasesTowardsItsTarget) {
    orbit->targetDistance = 20.0f;
    Frames(1);
    // One frame closes a tenth of the gap between 10 and 20.
    EXPECT_FLOAT_EQ(orbit->distance, 11.0f);
    Frames(120);
    // At a tenth a frame, the remaining 9 shrinks by 0.9 to the power of 120, to about 0.00003.
    EXPECT_NEAR(orbit->distance, 20.0f, 1e-3f);
}

TEST_F(UltimateOrbitCameraTest, AutomaticRotationDriftsAtASteadyRate) {
    orbit->autoRotateOn = true;
    // The drift builds up from rest, so the rate is measured only after it has settled, at about
    // one degree a second.
    Seconds(5.0);
    const float yaw = orbit->x;
    Seconds(1.0);
    // autoRotateSpeed / (1 - dampening) degrees a second.
    EXPECT_NEAR(orbit->x - yaw, 0.1f / (1.0f - 0.9f), 1e-3f);
}

TEST_F(UltimateOrbitCameraTest, WhileDisabledNothingMovesAndAFingerLiftedMeanwhileIsForgotten) {
    world.input().PressTouch(0, OnView());
    Frames(1);
    ASSERT_TRUE(orbit->isTouchDown);
    orbit->SetEnabled(false);
    const vec3 place = orbit->transform().position();
    world.input().MoveTouch(0, OnView() + vec2(50.0f, 0.0f));
    Frames(1);
    // The finger is lifted while the camera is disabled, so no "up" is recorded.
    world.input().ReleaseTouch(0, OnView());
    Frames(1);
    EXPECT_EQ(orbit->transform().position(), place);
    EXPECT_EQ(events, std::vector<std::string>{"down"});

    orbit->SetEnabled(true);
    BuildCanvasWithButton();
    // If the old touch were still held as down, this drag from the button would turn the view.
    Drag(OnButton(), {0.0f, 10.0f}, 10);
    EXPECT_EQ(orbit->x, 0.0f);
    EXPECT_EQ(orbit->y, 0.0f);
}

TEST_F(UltimateOrbitCameraTest, WithoutATargetItWarnsAndStaysPut) {
    orbit->target = nullptr;
    const vec3 place = orbit->transform().position();
    // The capture has to exist before the frame that logs the warning.
    engine::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains("Orbit Cam - No Target Given"));
    EXPECT_EQ(orbit->transform().position(), place);
}

}  // namespace

namespace {

// The target stays at the world's origin here, so the camera's position is also its offset from
// the target.
class OrbitCameraDesktopTest : public CameraWorldTest {
protected:
    OrbitCameraDesktopTest() {
        engine::GameObject& body = world.CreateObject("Body");
        orbit = &BuildComponent<UltimateOrbitCamera>("Main Camera", [&](UltimateOrbitCamera& o) {
            o.target = &body.transform();
            o.SpinEnabled = true;
        });
        Frames(1);
    }
    UltimateOrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraDesktopTest, HoldingTheSpinKeyKeepsTheTurnGoingAndReleasingLetsItSlow) {
    // Set directly, so the test needs no drag to get the view turning.
    orbit->xVelocity = 2.0f;
    world.input().PressKey(engine::Key::LeftControl);
    Frames(30);
    EXPECT_TRUE(orbit->spinning);
    EXPECT_FLOAT_EQ(orbit->xVelocity, 2.0f);  // no damping while spinning
    orbit->xVelocity = 5.0f;                   // faster than the spin allows
    Frames(1);
    // The spin takes over the current velocity but holds it at 3.
    EXPECT_FLOAT_EQ(orbit->spinSpeed, 3.0f);
    world.input().ReleaseKey(engine::Key::LeftControl);
    Frames(10);
    EXPECT_FALSE(orbit->spinning);
    // Ten frames of 0.9 bring 3 down to about 1.05, below the 1.5 asked for.
    EXPECT_LT(orbit->xVelocity, 3.0f * 0.5f);
}

TEST_F(OrbitCameraDesktopTest, CollisionKeepsTheCameraInFrontOfAnObstacle) {
    // An obstacle right behind the camera's line of sight from the target.
    const vec3 back = orbit->transform().rotation() * vec3(0.0f, 0.0f, -1.0f);
    engine::GameObject& rock = world.CreateObject("Rock");
    rock.transform().SetPosition(back * 6.0f);
    rock.AddComponent<engine::SphereCollider>()->radius = 1.0f;
    orbit->cameraCollision = true;
    Frames(2);
    // The rock's near side is at 6 - 1 = 5, and the camera keeps its own collision radius in front
    // of that.
    EXPECT_NEAR(orbit->distance, 6.0f - 1.0f - orbit->collisionRadius, 1e-3f);
    EXPECT_NEAR(glm::length(orbit->transform().position()), orbit->distance, 1e-3f);
    // The target's own collider, which the sweep starts inside, does not count.
    orbit->target->gameObject().AddComponent<engine::SphereCollider>()->radius = 2.0f;
    rock.SetActive(false);
    // The rock had pulled the distance in below 5, so it is put back before the next check.
    // Stopping at the target's own sphere would leave it far below 9.
    orbit->distance = 10.0f;
    Frames(1);
    EXPECT_GT(orbit->distance, 9.0f);
}

}  // namespace
