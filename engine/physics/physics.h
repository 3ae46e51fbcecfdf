#pragma once
// Ray casts against the colliders of a world. Only colliders on active objects, enabled and
// on a layer in the mask, count; triggers are skipped.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/ray.h"
#include "engine/query/layer_mask.h"

namespace engine {

class Collider;
class GameObject;
class World;

struct RaycastHit {
    vec3 point{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    vec3 normal{0.0f};
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer but "Ignore Raycast".
    static constexpr std::uint32_t kDefaultRaycastLayers = ~LayerMask::Bit(LayerMask::kIgnoreRaycast);

    // The nearest hit, or none.
    static std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const World& world, const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kDefaultRaycastLayers);
    // Sweeps a sphere of `radius` along the ray; the hit distance is how far its centre got.
    // Colliders the sphere starts inside are not hit.
    static std::optional<RaycastHit> SphereCast(const World& world, const Ray& ray, float radius,
                                                float maxDistance = kInfinity,
                                                std::uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
