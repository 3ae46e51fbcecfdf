#include "camera/ultimate_orbit_camera.h"

#include <algorithm>

#include "camera/first_touch.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

constexpr float kDragGain = 5.0f;
constexpr float kPinchGain = 0.1f;

float Sign(bool inverted) { return inverted ? -1.0f : 1.0f; }

// The part of `velocity` that keeps `angle` within [low, high].
float LimitVelocity(float angle, float velocity, float low, float high) {
    // With angle 58, velocity 5 and limits -60 to 60 the result is 2, so the turn stops exactly at
    // the limit. An angle already outside gets a velocity that brings it back: 70 gives -10. The
    // low limit must not exceed the high one.
    return std::clamp(angle + velocity, low, high) - angle;
}

}  // namespace

void UltimateOrbitCamera::Start() {
    targetDistance = distance;
    // The switches are turned into factors once, so changing an invert or reverse flag after the
    // start has no effect on the motion.
    invertXValue = Sign(invertAxisX);
    invertYValue = Sign(invertAxisY);
    invertZoomValue = Sign(invertAxisZoom);
    autoRotateReverseValue = Sign(autoRotateReverse);
    x = initialAngleX;
    y = initialAngleY;
    transform().Rotate(engine::vec3(0.0f, initialAngleX, 0.0f), true);
    transform().Rotate(engine::vec3(initialAngleY, 0.0f, 0.0f), false);
    // Sets only the field; the transform itself is first moved by Place.
    if (target) position = transform().rotation() * engine::vec3(0.0f, 0.0f, -distance) + target->position();
}

// Touch events go out even without a target, so listeners do not depend on one.
void UltimateOrbitCamera::LateUpdate() {
    RaiseTouchEvents();
    if (!target) {
        engine::Log::Warning("Orbit Cam - No Target Given");
        return;
    }
    const float frameTime = world().clock().deltaTime();
    // Added before Turn, so auto-rotation passes through the same limits and dampening as a drag.
    if (autoRotateOn) xVelocity += frameTime * autoRotateSpeed * autoRotateReverseValue;
    Drag(frameTime);
    Spin();
    Turn();
    Pinch();
    targetDistance = std::clamp(targetDistance, minDistance, maxDistance);
    // Covers a fixed share of the gap each frame: from 10 towards 20 with smoothingZoom 0.1, the
    // next distance is 11.
    distance += (targetDistance - distance) * smoothingZoom;
    Collide();
    Place();
    // Dampening comes after the turn, so a new velocity acts in full for one frame before it
    // fades. A held spin skips it and keeps its speed.
    if (!spinning) {
        xVelocity *= dampeningX;
        yVelocity *= dampeningY;
    }
    zoomVelocity = 0.0f;
}

// Clearing pinchDist also makes the next pinch start afresh instead of comparing with a distance
// from before the control was off.
void UltimateOrbitCamera::OnDisable() {
    isTouchDown = false;
    pinchDist = 0.0f;
}

void UltimateOrbitCamera::RaiseTouchEvents() {
    const engine::Touch* touch = first_touch::Get(world());
    if (!touch) return;
    // Only the start is checked against the user interface: a drag that began on the view
    // keeps turning it over a button, and its end is always seen.
    if (first_touch::IsBegan(*touch)) {
        if (!first_touch::IsValid(world())) return;
        isTouchDown = true;
        TouchDownEvent.Invoke(first_touch::ToPoint(touch->position));
    } else if (first_touch::IsMove(*touch)) {
        mouseDelta = first_touch::Direction(touch->deltaPosition);
        TouchMoveEvent.Invoke(mouseDelta);
    } else if (first_touch::IsEnd(*touch)) {
        isTouchDown = false;
        TouchUpEvent.Invoke();
    }
}

void UltimateOrbitCamera::Drag(float frameTime) {
    const engine::Input& input = world().input();
    // A controller's right stick turns the view as a held drag would, as far as it leans.
    const engine::vec2 stick(input.GetAxis("Turn X"), input.GetAxis("Turn Y"));
    xVelocity += frameTime * stick.x * xSpeed * invertXValue * kDragGain;
    yVelocity -= frameTime * stick.y * ySpeed * invertYValue * kDragGain;
    if (!isTouchDown || input.touchCount() != 1) return;
    const engine::vec2 delta = input.GetTouch(0).deltaPosition;
    if (glm::length(delta) < 1.0f) return;
    // The drag sets the turning direction, not a speed that follows the finger.
    const engine::vec2 direction = glm::normalize(delta);
    xVelocity += frameTime * direction.x * xSpeed * invertXValue * kDragGain;
    yVelocity -= frameTime * direction.y * ySpeed * invertYValue * kDragGain;
}

void UltimateOrbitCamera::Turn() {
    // The limited velocity is stored back, so no drift builds up against the limit.
    if (limitX) xVelocity = LimitVelocity(x, xVelocity, xMinLimit + xLimitOffset, xMaxLimit + xLimitOffset);
    x += xVelocity;
    // A still view is left as it is: turning by nothing would only renormalise its rotation.
    if (xVelocity != 0.0f) transform().Rotate(engine::vec3(0.0f, xVelocity, 0.0f), true);
    if (limitY) yVelocity = LimitVelocity(y, yVelocity, yMinLimit + yLimitOffset, yMaxLimit + yLimitOffset);
    y += yVelocity;
    if (yVelocity != 0.0f) transform().Rotate(engine::vec3(yVelocity, 0.0f, 0.0f), false);
}

void UltimateOrbitCamera::Pinch() {
    const engine::Input& input = world().input();
    // The desktop wheel pinches without fingers, by the spread it reports.
    targetDistance -= zoomSpeed * input.pinchSpread() * kPinchGain * invertZoomValue;
    // Any count other than two ends the pinch, and the zero marks that the next pinch frame has
    // nothing to compare with.
    if (input.touchCount() != 2) {
        pinchDist = 0.0f;
        return;
    }
    const float fingers = glm::distance(input.GetTouch(0).position, input.GetTouch(1).position);
    // Spreading the fingers brings the camera closer.
    if (pinchDist != 0.0f) targetDistance += zoomSpeed * (pinchDist - fingers) * kPinchGain * invertZoomValue;
    // The first frame of a pinch only records this. Afterwards, with zoomSpeed 5 and no inversion,
    // going from 200 to 210 pixels changes targetDistance by 5 * -10 * 0.1 = -5.
    pinchDist = fingers;
}

void UltimateOrbitCamera::Spin() {
    if (!SpinEnabled || !((mouseControl && clickToRotate) || keyboardControl)) return;
    const engine::Input& input = world().input();
    const bool held = spinUseAxis ? input.GetAxis(spinAxis) != 0.0f : input.GetKey(spinKey);
    spinning = held;
    if (spinning) {
        spinSpeed = std::min(xVelocity, maxSpinSpeed);
        xVelocity = spinSpeed;
    }
}

void UltimateOrbitCamera::Collide() {
    if (!cameraCollision) return;
    const engine::vec3 from = target->position();
    const engine::vec3 back = transform().rotation() * engine::vec3(0.0f, 0.0f, -1.0f);
    // The cast runs from the target backwards and no further than the current distance, so a hit
    // can only bring the camera closer.
    if (auto hit = engine::Physics::SphereCast(world(), engine::Ray{from, back}, collisionRadius, distance)) {
        // targetDistance is left alone, so the camera eases back out once the way is clear. The
        // minDistance clamp does not apply here.
        distance = hit->distance;
    }
}

void UltimateOrbitCamera::Place() {
    position = transform().rotation() * engine::vec3(0.0f, 0.0f, -distance) + target->position();
    transform().SetPosition(position);
}
