#pragma once
// Orbits a camera around a target under the player's fingers: one finger turns the view, two
// fingers pinch the distance, and the turn keeps drifting after the finger lifts, slowing down
// smoothly. Raises its own touch events for the components that direct the camera.
#include "camera/touch_event.h"
#include <string>

#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Transform;
}

class UltimateOrbitCamera : public engine::Component {
public:
    static inline TouchEvent<engine::vec3> TouchDownEvent;  // screen position
    static inline TouchEvent<> TouchUpEvent;
    static inline TouchEvent<engine::vec3> TouchMoveEvent;  // direction of the move

    engine::Ref<engine::Transform> target;
    float distance = 10.0f;
    float maxDistance = 25.0f;
    float minDistance = 5.0f;
    float initialAngleX = 0.0f;
    float initialAngleY = 0.0f;
    bool invertAxisX = false;
    bool invertAxisY = false;
    bool invertAxisZoom = false;
    float xSpeed = 1.0f;
    float ySpeed = 1.0f;
    float zoomSpeed = 5.0f;
    float dampeningX = 0.9f;
    float dampeningY = 0.9f;
    float smoothingZoom = 0.1f;
    bool limitY = true;
    float yMinLimit = -60.0f;
    float yMaxLimit = 60.0f;
    float yLimitOffset = 0.0f;
    bool limitX = false;
    float xMinLimit = -60.0f;
    float xMaxLimit = 60.0f;
    float xLimitOffset = 0.0f;
    bool autoRotateOn = false;
    bool autoRotateReverse = false;
    float autoRotateSpeed = 0.1f;
    // Desktop controls. Spin: while the spin key is held (or the spin axis reads non-zero),
    // the view keeps turning at the speed it had.
    bool mouseControl = true;
    bool keyboardControl = false;
    bool clickToRotate = true;
    bool SpinEnabled = false;
    bool spinUseAxis = false;
    engine::Key spinKey = engine::Key::LeftControl;
    std::string spinAxis;
    float maxSpinSpeed = 3.0f;
    bool spinning = false;
    float spinSpeed = 0.0f;
    // Keeps the camera in front of whatever stands between it and the target.
    bool cameraCollision = false;
    float collisionRadius = 0.25f;

    // Degrees per frame of yaw and pitch, and the zoom change per frame.
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;
    float zoomVelocity = 0.0f;
    float targetDistance = 10.0f;
    // Accumulated yaw and pitch in degrees.
    float x = 0.0f;
    float y = 0.0f;
    engine::vec3 position{0.0f};
    float invertXValue = 1.0f;
    float invertYValue = 1.0f;
    float invertZoomValue = 1.0f;
    float autoRotateReverseValue = 1.0f;
    // Finger distance of the previous pinch frame; 0 while no pinch is under way.
    float pinchDist = 0.0f;
    // A finger that began on the view, not on a button, is down.
    bool isTouchDown = false;
    engine::vec3 mouseDelta{0.0f};

protected:
    void Start() override;
    // After the updates, so it places the camera where the target has just moved to.
    void LateUpdate() override;
    // A finger lifted while the control was off must not count as still down afterwards.
    void OnDisable() override;

private:
    void RaiseTouchEvents();
    void Drag(float frameTime);
    void Turn();
    void Pinch();
    void Spin();
    void Collide();
    void Place();
};
