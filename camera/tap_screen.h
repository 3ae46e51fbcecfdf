#pragma once
// The tap screen: an invisible board on the layer "TransparentFX" hung in front of a camera.
// A tap's ray meets it close by, so the burst shows where the finger is wherever the camera
// flies; a ray that meets nothing within reach answers the origin.
#include "engine/scene/math.h"

namespace engine {
class Camera;
class Transform;
class World;
}  // namespace engine

namespace tap_screen {

// Hangs the board before `camera`, once.
void HangBefore(engine::World& world, engine::Transform& camera);
// The point on "TransparentFX" under a screen position, within the tap's reach, or the origin.
engine::vec3 PointUnder(const engine::World& world, const engine::Camera& camera, engine::vec3 screenPosition);

}  // namespace tap_screen
