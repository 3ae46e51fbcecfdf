/*
 * Converts points between world, viewport and pixel space, builds the view and projection
 * matrices, and picks cameras by depth, layer or tag. The screen conversions go through the
 * viewport ones, and both viewport directions use HalfExtent, so they undo each other. Results are
 * worked out on each call from the current transform, screen size and public fields, so changes to
 * those show at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/query/object_walk.h"
#include "engine/scene/game_object.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Half the view's extent at one unit of distance (perspective) or in all (orthographic).
vec2 HalfExtent(const Camera& camera) {
    // A field of view of 60 degrees gives tan(30°), about 0.577: at distance 10 the view reaches
    // 5.77 units up and down.
    const float halfHeight = camera.orthographic ? camera.orthographicSize
                                                 : std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

vec4 Camera::pixelRect() const {
    const Screen& screen = world().screen();
    const vec2 size(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    return {rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y};
}

float Camera::aspect() const {
    const vec4 pixels = pixelRect();
    // A viewport without height gives 1 instead of a division by zero.
    return pixels.w > 0.0f ? pixels.z / pixels.w : 1.0f;
}

mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The inverse of the camera's pose: first move by minus the position, then turn back. The
    // conjugate is the inverse only for a unit quaternion. Scale is left out, so a scaled parent
    // doesn't distort the view.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(mat4(1.0f), -t.position());
}

mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const vec2 half = HalfExtent(*this);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

bool Camera::Renders(const GameObject& object) const { return LayerMask::Contains(cullingMask, object.layer()); }

vec3 Camera::WorldToViewportPoint(vec3 world) const {
    const vec3 view = vec3(viewMatrix() * vec4(world, 1.0f));
    const vec2 half = HalfExtent(*this);
    // Perspective divides by the distance; a point level with the camera has none.
    const float scale = orthographic ? 1.0f : (std::abs(view.z) > 1e-12f ? 1.0f / view.z : 0.0f);
    // With a 90 degree field of view, a point 1 up and 2 ahead has ndc.y 0.5 and viewport y 0.75.
    // Behind the camera z is negative and the division mirrors x and y, so callers must check the
    // sign of z.
    const vec2 ndc = vec2(view) * scale / half;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

vec3 Camera::WorldToScreenPoint(vec3 world) const {
    const vec3 viewport = WorldToViewportPoint(world);
    const vec4 pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z};
}

vec3 Camera::ViewportToWorldPoint(vec3 viewport) const {
    const vec2 ndc = vec2(viewport) * 2.0f - 1.0f;
    const vec2 half = HalfExtent(*this);
    // Undoes the division in WorldToViewportPoint, so viewport.z must be the distance in front of
    // the camera. In perspective, z = 0 gives the camera's own position for every x and y.
    const float scale = orthographic ? 1.0f : viewport.z;
    const vec3 view(ndc * half * scale, viewport.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

vec3 Camera::ScreenToViewportPoint(vec3 screen) const {
    const vec4 pixels = pixelRect();
    // An axis on which the viewport has no extent gives 0.
    return {pixels.z > 0.0f ? (screen.x - pixels.x) / pixels.z : 0.0f,
            pixels.w > 0.0f ? (screen.y - pixels.y) / pixels.w : 0.0f, screen.z};
}

vec3 Camera::ScreenToWorldPoint(vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(vec2 viewport) const {
    const vec3 onNear = ViewportToWorldPoint(vec3(viewport, nearClipPlane));
    if (orthographic) return {onNear, transform().forward()};
    // Starting on the near plane leaves out what lies closer than the camera draws. In perspective
    // nearClipPlane must not be 0, or both points coincide and the direction is zero.
    return {onNear, onNear - transform().position()};
}

Ray Camera::ScreenPointToRay(vec2 screen) const { return ViewportPointToRay(vec2(ScreenToViewportPoint(vec3(screen, 0.0f)))); }

std::vector<Camera*> Camera::allCameras(const World& world) {
    // From the world's index of cameras, not a walk of the tree: pointers ask for this every frame.
    std::vector<Camera*> cameras;
    for (const auto& entry : world.ComponentsOfType<Camera>()) {
        if (entry.component->isActiveAndEnabled()) cameras.push_back(entry.typed);
    }
    // The stable sort keeps cameras of equal depth in the index's order, which FirstRendering
    // relies on to agree with this list.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::FirstRendering(const World& world, const GameObject& object) {
    Camera* first = nullptr;
    for (const auto& entry : world.ComponentsOfType<Camera>()) {
        Camera* camera = entry.typed;
        // Strictly lower depth only: of equals the earlier made one draws first.
        if ((!first || camera->depth < first->depth) && camera->Renders(object) && entry.component->isActiveAndEnabled()) first = camera;
    }
    return first;
}

Camera* Camera::main(const World& world) {
    // By tag first: game code asks for it every frame, and a scene has few tagged objects.
    Camera* best = nullptr;
    for (GameObject* object : world.FindObjectsWithTag("MainCamera")) {
        Camera* camera = object->GetComponent<Camera>();
        // The lowest depth wins; on a tie the object found first stays. Tagged objects without an
        // active camera are passed over.
        if (camera && camera->isActiveAndEnabled() && (!best || camera->depth < best->depth)) best = camera;
    }
    return best;
}

}  // namespace engine
