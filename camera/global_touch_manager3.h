#pragma once
// The pinch-only recogniser: two fingers zoom an orthographic camera, which may overshoot its
// limits a little while pinched and springs back into them once the fingers are lifted.
#include "camera/touch_event.h"
#include "camera/touch_recogniser.h"

namespace engine {
class Camera;
}

class GlobalTouchManager3 : public TouchRecogniser {
public:
    static inline TouchEvent<> TouchDownEvent;
    static inline TouchEvent<> TouchUpEvent;

    engine::Ref<engine::Camera> selectedCam;

    GlobalTouchManager3() : TouchRecogniser(4.0f, 12.0f) {}
    static GlobalTouchManager3* GetInstance() { return instance.get(); }

    void DoModelScale();
    void RebounceScale();

protected:
    void Awake() override { instance = this; }
    void Update() override;
    void OnDisable() override { TouchUpEvent.Invoke(); }
    void OnDestroy() override;

private:
    static inline engine::Ref<GlobalTouchManager3> instance;
};
