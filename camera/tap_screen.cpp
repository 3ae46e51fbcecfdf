/*
 * Puts a thin box collider in front of a camera and turns screen positions into world points by
 * casting rays at its layer alone. HangBefore has to run first, because PointUnder only casts and
 * never creates the board.
 */
#include "camera/tap_screen.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/query/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tap_screen {
namespace {

// Must exceed kScreenDistance: a ray tilted off the axis travels 8 / cos(angle), so 10 reaches the
// board up to roughly 36 degrees from the centre.
constexpr float kTapReach = 10.0f;
constexpr float kScreenDistance = 8.0f;
constexpr float kScreenSpan = 40.0f;  // wider than the widest view at that distance

}  // namespace

void HangBefore(engine::World& world, engine::Transform& camera) {
    // The child's name is the only record that the board exists, so renaming it would let a second
    // one be hung.
    if (camera.Find("TapScreen")) return;
    engine::GameObject& screen = world.CreateObject("TapScreen", &camera);
    screen.SetLayer(engine::LayerMask::kTransparentFX);
    screen.transform().SetLocalPosition(engine::vec3(0.0f, 0.0f, kScreenDistance));
    screen.AddComponent<engine::BoxCollider>()->size = engine::vec3(kScreenSpan, kScreenSpan, 0.01f);
}

engine::vec3 PointUnder(const engine::World& world, const engine::Camera& camera, engine::vec3 screenPosition) {
    const engine::Ray ray = camera.ScreenPointToRay(engine::vec2(screenPosition));
    const auto hit = engine::Physics::Raycast(world, ray, kTapReach, engine::LayerMask::Bit(engine::LayerMask::kTransparentFX));
    return hit ? hit->point : engine::vec3(0.0f);
}

}  // namespace tap_screen
