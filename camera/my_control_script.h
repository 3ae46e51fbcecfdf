#pragma once
// Turns a touch on the 3D view of the main screen into a tap that earns atoms; what a tap is
// worth is the production's rule.
#include "camera/touch_event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Camera;
}
class GameDataManager;
class MainGameController;
class VfxHelper;

class MyControlScript : public engine::Component {
public:
    engine::Ref<VfxHelper> mVfxHelper;
    engine::Ref<engine::Camera> mainCamera;  // found when it starts
    engine::Ref<MainGameController> mainGameController;

    // The atoms one tap earns now (1 without a production to ask).
    int TapAmount();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouchDown(engine::vec3 screenPosition);
    engine::vec3 TapPoint(engine::vec3 screenPosition) const;
    GameDataManager* Production() const;

    TouchEvent<engine::vec3>::Subscription touchDown_;
};
