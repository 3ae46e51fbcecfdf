#pragma once
// A view of the scene. Looks along its local +z with y up (left-handed, like GLM's LH forms).
// Screen points are pixels with the origin at the bottom-left; their z is the distance in
// world units in front of the camera. Cameras draw in order of `depth`, each only the layers
// in its `cullingMask`, into its normalised viewport `rect`.
#include <cstdint>
#include <vector>

#include "engine/physics/ray.h"
#include "engine/query/layer_mask.h"
#include "engine/render/render_component.h"
#include "engine/scene/math.h"

namespace engine {

class GameObject;
class World;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public RenderComponent {
public:
    Camera() : RenderComponent(RenderKind::Camera) {}

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    std::uint32_t cullingMask = LayerMask::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    vec4 backgroundColor{0.027f, 0.043f, 0.102f, 1.0f};  // #070B1A
    vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};                    // x, y, width, height of the screen

    // The camera's viewport in screen pixels: x, y, width, height.
    vec4 pixelRect() const;
    float aspect() const;
    mat4 viewMatrix() const;
    mat4 projectionMatrix() const;
    bool Renders(const GameObject& object) const;

    vec3 WorldToScreenPoint(vec3 world) const;
    vec3 WorldToViewportPoint(vec3 world) const;
    vec3 ScreenToWorldPoint(vec3 screen) const;
    vec3 ViewportToWorldPoint(vec3 viewport) const;
    vec3 ScreenToViewportPoint(vec3 screen) const;
    Ray ScreenPointToRay(vec2 screen) const;
    Ray ViewportPointToRay(vec2 viewport) const;

    // The first active camera tagged "MainCamera", else null.
    static Camera* main(const World& world);
    // Every active camera, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras(const World& world);
    // The first of allCameras that renders the object's layer, else null (without the list:
    // pointers ask for it every frame).
    static Camera* FirstRendering(const World& world, const GameObject& object);
};

}  // namespace engine
