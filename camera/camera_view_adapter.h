#pragma once
// Picks the camera's field of view by the shape of the screen when it is created: one value for
// 16:9, one for 4:3 and one for 19.5:9 screens (width over height); any other shape keeps the
// camera's own.
#include "engine/scene/component.h"

class CameraViewAdapter : public engine::Component {
public:
    float iPhoneView = 60.0f;
    float iPadView = 70.0f;
    float iPhoneXView = 50.0f;

    // The field of view for a screen of that shape, or `current` when none fits.
    float FieldOfViewFor(float width, float height, float current) const;

protected:
    void Awake() override;
};
