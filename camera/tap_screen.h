#pragma once
// Where a tap on the 3D view lands: on the "TapScreen", an invisible plate on "TransparentFX"
// that hangs in front of the camera wherever it flies, so a tap's burst shows under the finger.
#include "engine/scene/math.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace tap_screen {

// Hangs the plate in front of `camera`, once.
void Add(engine::World& world, engine::Camera& camera);
// The world point under a screen position: the plate's hit, or the origin when nothing is hit.
engine::vec3 PointUnder(engine::World& world, const engine::Camera* camera, engine::vec3 screenPosition);

}  // namespace tap_screen
