#pragma once
// The pinch-only recogniser: two fingers zoom an orthographic camera, which may overshoot its
// limits a little while pinched and springs back into them once the fingers are lifted.
#include "camera/touch_event.h"
#include "camera/touch_recogniser.h"

namespace engine {
class Camera;
}

class GlobalTouchManager3 : public SingleRecogniser<GlobalTouchManager3, TouchRecogniser> {
public:
    static inline TouchEvent<> TouchDownEvent;
    static inline TouchEvent<> TouchUpEvent;

    engine::Ref<engine::Camera> selectedCam;

    GlobalTouchManager3() : SingleRecogniser(4.0f, 12.0f) {}

    void DoModelScale();
    void RebounceScale();

protected:
    void Update() override;
};
