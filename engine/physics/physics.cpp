#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/query/object_walk.h"

namespace engine {

namespace {

std::vector<RaycastHit> CastAll(const World& world, const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                float inflate) {
    std::vector<RaycastHit> hits;
    // A ray without a direction, or a negative reach, finds nothing.
    if (!(glm::length(ray.direction) > 0.5f) || !(maxDistance >= 0.0f)) return hits;
    ForEachActiveComponent<Collider>(world, [&](Collider& collider) {
        if (collider.isTrigger || !LayerMask::Contains(layerMask, collider.gameObject().layer())) return;
        if (auto hit = collider.Intersect(ray, maxDistance, inflate)) {
            hits.push_back({ray.GetPoint(hit->distance), hit->distance, &collider, &collider.gameObject(), hit->normal});
        }
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const World& world, const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask) {
    return CastAll(world, ray, maxDistance, layerMask, 0.0f);
}

std::optional<RaycastHit> Physics::SphereCast(const World& world, const Ray& ray, float radius, float maxDistance,
                                              std::uint32_t layerMask) {
    // A sweep ignores what it starts inside, such as the body the camera orbits.
    for (const RaycastHit& hit : CastAll(world, ray, maxDistance, layerMask, radius)) {
        if (hit.distance > 0.0f) return hit;
    }
    return std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask) {
    auto hits = RaycastAll(world, ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
