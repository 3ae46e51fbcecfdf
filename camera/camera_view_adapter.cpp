/*
 * Sets the field of view once, in Awake, from the screen's width over height; a later change of
 * shape is not followed.
 */
#include "camera/camera_view_adapter.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

float CameraViewAdapter::FieldOfViewFor(float width, float height, float current) const {
    if (height <= 0.0f) return current;
    const float r = width / height;
    // The three bands do not overlap, so their order is free. 1920 by 1080 gives 1.778 and
    // iPhoneView, while 1080 by 1920 gives 0.5625 and keeps the current value.
    if (std::abs(r - 1.7778f) <= 0.1f) return iPhoneView;
    if (std::abs(r - 1.33f) <= 0.1f) return iPadView;
    if (std::abs(r - 2.165f) <= 0.1f) return iPhoneXView;
    return current;
}

void CameraViewAdapter::Awake() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Screen& screen = world().screen();
    camera->fieldOfView = FieldOfViewFor(static_cast<float>(screen.width()), static_cast<float>(screen.height()),
                                         camera->fieldOfView);
}
