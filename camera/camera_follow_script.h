#pragma once
// A camera that trails an object from an offset: after every frame's updates it eases a share of
// the way towards the followed position plus `offset` (3 x the frame time, so it lags a moving
// target and settles on a still one) and looks at the object.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Transform;
}

class CameraFollowScript : public engine::Component {
public:
    static constexpr float FollowRate = 3.0f;  // share of the way per second

    engine::Ref<engine::Transform> playerTrans;
    engine::vec3 offset{0.0f};
    engine::vec3 angles{60.0f, 0.0f, 0.0f};
    float speed = 4.0f;
    engine::vec3 targetPos{0.0f};

    void SetOffsetY(float y) { offset.y = y; }
    void SetOffsetZ(float z) { offset.z = z; }
    void SetAngleX(float ax) { angles.x = ax; }

protected:
    void LateUpdate() override;
};
