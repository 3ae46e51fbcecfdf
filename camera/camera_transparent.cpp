/*
 * Casts a ray from the kept object to the camera each frame and swaps the material of the first
 * thing hit, remembering the original for RestoreLast.
 */
#include "camera/camera_transparent.h"

#include <glm/glm.hpp>

#include "engine/physics/physics.h"
#include "engine/query/layer_mask.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

void CameraTransparent::Start() {
    buildingLayer = engine::LayerMask::Bit(BuildingLayer) | engine::LayerMask::Bit(CullingLayer);
}

void CameraTransparent::Update() {
    if (!mainPlayer) return;
    const engine::vec3 from = mainPlayer->transform().position();
    const engine::vec3 towards = transform().position() - from;
    const float length = glm::length(towards);
    // The length check avoids dividing by zero when both stand at the same point.
    const auto hit = length > 0.0f ? engine::Physics::Raycast(world(), engine::Ray(from, towards / length), length, buildingLayer)
                                   : std::nullopt;
    if (!hit) return RestoreLast();
    // Fading the same object again would store transparentMat as its own material and lose the
    // real one.
    if (hit->gameObject == last_obj.get()) return;
    RestoreLast();
    last_obj = hit->gameObject;
    auto* renderer = hit->gameObject->GetComponent<engine::MeshRenderer>();
    lastWallMat = renderer ? renderer->material : nullptr;
    if (renderer) renderer->material = transparentMat;
}

void CameraTransparent::RestoreLast() {
    if (last_obj) {
        if (auto* renderer = last_obj->GetComponent<engine::MeshRenderer>()) renderer->material = lastWallMat;
    }
    last_obj = nullptr;
    lastWallMat = nullptr;
}
