/*
 * Moves first and then turns, because the view direction depends on the new position.
 */
#include "camera/camera_follow_script.h"

#include <glm/glm.hpp>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

void CameraFollowScript::LateUpdate() {
    if (!playerTrans) return;
    const engine::vec3 followed = playerTrans->position();
    targetPos = followed + offset;
    engine::Transform& self = transform();
    // At 60 frames a second this is 0.05, a twentieth of the remaining gap.
    const float share = FollowRate * world().clock().deltaTime();
    self.SetPosition(glm::mix(self.position(), targetPos, share));
    self.LookAt(followed);
}
