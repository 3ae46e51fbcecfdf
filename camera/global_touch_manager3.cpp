/*
 * Zooms selectedCam by changing its orthographic size. With two or more touches each frame applies
 * the change in finger distance and remembers the pair for the next one; with fewer, the size is
 * eased back between minScale and maxScale.
 */
#include "camera/global_touch_manager3.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr float kMinSize = 4.0f;
constexpr float kMaxSize = 12.0f;
// How far past its limits a pinch may take the size.
constexpr float kOvershootLow = kMinSize * 0.9f;
constexpr float kOvershootHigh = 13.333334f;
constexpr float kReboundStep = 0.4f;

}  // namespace

void GlobalTouchManager3::Update() {
    if (world().input().touchCount() >= 2) {
        DoModelScale();
    } else {
        RebounceScale();
    }
}

void GlobalTouchManager3::DoModelScale() {
    if (!selectedCam || world().input().touchCount() < 2) return;
    float oldDistance = 0.0f;
    float newDistance = 0.0f;
    if (!ReadPinch(oldDistance, newDistance)) return;
    const float size = selectedCam->orthographicSize;
    minScale = kMinSize;
    maxScale = kMaxSize;
    // Spreading the fingers makes the view smaller, so it zooms in.
    const float target = size - (newDistance - oldDistance) / kPixelsPerUnit;
    // Fingers 100 pixels further apart lower a size of 8 to a target of 7, approached by the
    // fraction scaleSpeed. A target of 3.6 or less leaves the size alone, while one above the
    // upper overshoot is clamped.
    if (target > kOvershootLow) {
        selectedCam->orthographicSize = size + (std::clamp(target, kOvershootLow, kOvershootHigh) - size) * scaleSpeed;
    }
    RememberPair();
}

void GlobalTouchManager3::RebounceScale() {
    if (!selectedCam) return;
    float& size = selectedCam->orthographicSize;
    // Each frame closes 0.4 of the excess, whatever the frame time: 13 becomes 12.6, then 12.36.
    if (size > maxScale) {
        size += (maxScale - size) * kReboundStep;
    } else if (size < minScale) {
        size += (minScale - size) * kReboundStep;
    }
}
