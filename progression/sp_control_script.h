#pragma once
// Turns a touch on the single planet's 3D view into a tap that earns atoms: half the
// production (at least 1), tripled during a boost, shown as a burst where the finger is.
#include "camera/touch_event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Camera;
}
class SPGameController;
class VfxHelper;

class SPControlScript : public engine::Component {
public:
    static constexpr float TouchSpeedTime = 0.4f;

    engine::Ref<VfxHelper> mVfxHelper;
    engine::Ref<engine::Camera> mainCamera;  // found when it starts
    engine::Ref<SPGameController> mainGameController;
    bool isTouchedDown = false;
    float touchSpeedTime = TouchSpeedTime;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouchDown(engine::vec3 screenPosition);

    TouchEvent<engine::vec3>::Subscription touchDown_;
};
