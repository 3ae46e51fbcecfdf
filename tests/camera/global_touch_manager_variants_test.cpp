/*
 * Covers two further recognisers that share the touch handling but differ in what they report. The
 * first raises touch down and up without positions and keeps the movement in pixels. The second
 * turns a two-finger pinch into the size of an orthographic camera, which may overshoot its limits
 * while the fingers are down and springs back once they are gone. Pinch tests set the size first,
 * then step exactly as many frames as their expected value allows for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "camera/global_touch_manager2.h"
#include "camera/global_touch_manager3.h"
#include "camera_test_world.h"
#include "engine/render/camera.h"

namespace {

using engine::vec2;

class GlobalTouchManager2Test : public CameraWorldTest {
protected:
    GlobalTouchManager2Test() {
        down = GlobalTouchManager2::TouchDownEvent.Subscribe([this] { events.push_back("down"); });
        up = GlobalTouchManager2::TouchUpEvent.Subscribe([this] { events.push_back("up"); });
        recogniser = &BuildComponent<GlobalTouchManager2>("TouchManager2");
        Frames(1);
    }
    std::vector<std::string> events;
    TouchEvent<>::Subscription down, up;
    GlobalTouchManager2* recogniser = nullptr;
};

TEST_F(GlobalTouchManager2Test, RaisesOnlyDownAndUpAndKeepsTheRawDelta) {
    BuildCanvasWithButton();
    Tap(OnButton());
    world.input().PressTouch(0, {300.0f, 600.0f});
    Frames(1);
    world.input().MoveTouch(0, {330.0f, 640.0f});
    Frames(1);
    // The movement stays in pixels, (30, 40), and is not scaled to length 1.
    EXPECT_EQ(recogniser->mouseDelta, engine::vec3(30.0f, 40.0f, 0.0f));
    world.input().ReleaseTouch(0, {330.0f, 640.0f});
    Frames(1);
    world.input().PressTouch(0, {300.0f, 600.0f});
    Frames(1);
    recogniser->SetEnabled(false);
    // The tap on the button left no entry. The last "up" comes from disabling the recogniser while
    // a finger was still down.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down", "up"}));
    // A disabled recogniser remains the instance.
    EXPECT_EQ(GlobalTouchManager2::GetInstance(), recogniser);
}

class GlobalTouchManager3Test : public CameraWorldTest {
protected:
    GlobalTouchManager3Test() {
        engine::GameObject& cameraObject = world.CreateObject("OrthoCamera");
        camera = cameraObject.AddComponent<engine::Camera>();
        camera->orthographic = true;
        // The camera is assigned during the build, before the recogniser wakes.
        recogniser = &BuildComponent<GlobalTouchManager3>("TouchManager3", [this](GlobalTouchManager3& r) { r.selectedCam = camera; });
        Frames(1);
    }
    // Two fingers `from` apart, then `to` apart a frame later.
    void Pinch(float from, float to) {
        world.input().PressTouch(0, {0.0f, 100.0f});
        world.input().PressTouch(1, {from, 100.0f});
        Frames(1);
        world.input().MoveTouch(1, {to, 100.0f});
        Frames(1);
    }
    void Lift() {
        world.input().ReleaseTouch(0, {0.0f, 100.0f});
        world.input().ReleaseTouch(1, {0.0f, 100.0f});
        Frames(1);
    }
    engine::Camera* camera = nullptr;
    GlobalTouchManager3* recogniser = nullptr;
};

struct OrthoPinch {
    float startSize;
    float from, to;      // finger distances in pixels
    float pinchedSize;   // after the pinch frame
};

class OrthoPinchTest : public GlobalTouchManager3Test, public ::testing::WithParamInterface<OrthoPinch> {};

TEST_P(OrthoPinchTest, APinchMovesTheSizeTowardsItsTargetWithinTheOvershoot) {
    const OrthoPinch& pinch = GetParam();
    // Set after the fixture's own frame, so no spring-back has touched the size before the pinch
    // begins.
    camera->orthographicSize = pinch.startSize;
    Pinch(pinch.from, pinch.to);
    EXPECT_NEAR(camera->orthographicSize, pinch.pinchedSize, 1e-5f);
}

// Each pixel of pinch is worth 0.01, spreading the fingers makes the size smaller, and one frame
// covers 0.4 of the way to the target. From 300 to 400 pixels, 8 aims at 7 and reaches 7.6. From
// 1100 to 100, 4 aims at 14, is held to 13.333 and reaches about 7.73. A target of 2 is below the
// lowest allowed overshoot, so the size does not move.
INSTANTIATE_TEST_SUITE_P(
    Pinches, OrthoPinchTest,
    ::testing::Values(OrthoPinch{4.0f, 300.0f, 500.0f, 4.0f},                                // targets 2: not above 3.6
                      OrthoPinch{4.0f, 1100.0f, 100.0f, 4.0f + (13.333334f - 4.0f) * 0.4f},  // targets 14, clamped
                      OrthoPinch{8.0f, 300.0f, 400.0f, 8.0f + (7.0f - 8.0f) * 0.4f},
                      OrthoPinch{4.0f, 300.0f, 330.0f, 4.0f + (3.7f - 4.0f) * 0.4f}));       // may dip below 4

TEST_F(GlobalTouchManager3Test, AfterThePinchTheSizeSpringsBackIntoItsLimits) {
    camera->orthographicSize = 12.0f;
    Pinch(1100.0f, 100.0f);
    // The target 22 is held to 13.333, so the size becomes about 12.533, above the resting limit
    // of 12.
    const float overshoot = 12.0f + (13.333334f - 12.0f) * 0.4f;
    ASSERT_NEAR(camera->orthographicSize, overshoot, 1e-5f);
    Lift();  // the lifting frame still has two touches: no rebound yet
    Frames(1);
    // Each free frame removes 0.4 of the excess: 0.533 shrinks to 0.32, giving 12.32. After sixty
    // more frames it is below the tolerance.
    EXPECT_NEAR(camera->orthographicSize, 12.0f + (overshoot - 12.0f) * 0.6f, 1e-5f);
    Frames(60);
    EXPECT_NEAR(camera->orthographicSize, 12.0f, 1e-4f);

    camera->orthographicSize = 3.7f;
    Frames(1);
    // The lower limit of 4 pulls the same way: 3.7 is 0.3 short and gains 0.12 in one frame.
    EXPECT_NEAR(camera->orthographicSize, 3.7f + 0.3f * 0.4f, 1e-5f);
}

TEST_F(GlobalTouchManager3Test, DisablingItRaisesTouchUp) {
    int ups = 0;
    auto up = GlobalTouchManager3::TouchUpEvent.Subscribe([&] { ++ups; });
    recogniser->SetEnabled(false);
    // No finger was ever down in this test, and disabling still raises one touch up.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(GlobalTouchManager3::GetInstance(), recogniser);
}

}  // namespace
