#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Where a component comes in the walk of active objects (roots in creation order, parents
// before children, an object's components in order): compared as sequences.
std::vector<size_t> WalkKey(const World& world, const Component& component) {
    std::vector<size_t> key;
    const auto& own = component.gameObject().components();
    key.push_back(static_cast<size_t>(std::find_if(own.begin(), own.end(), [&](const auto& c) { return c.get() == &component; }) - own.begin()));
    key.push_back(0);  // an object's own components before its children's
    const Transform* t = &component.transform();
    for (; t->parent(); t = t->parent()) key.push_back(static_cast<size_t>(t->GetSiblingIndex()) + 1);
    const auto roots = world.RootObjects();
    key.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), &t->gameObject()) - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

// Taken by the walk: active and enabled, and no object on its branch is going.
bool Walked(const Collider& collider) {
    if (!collider.isActiveAndEnabled()) return false;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (t->gameObject().isPendingDestroy()) return false;
    }
    return true;
}

std::vector<RaycastHit> CastAll(const World& world, const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                float inflate) {
    std::vector<RaycastHit> hits;
    // A ray without a direction, or a negative reach, finds nothing.
    if (!(glm::length(ray.direction) > 0.5f) || !(maxDistance >= 0.0f)) return hits;
    // The index of colliders instead of a walk of every object; hits at one distance then
    // keep the walk's order.
    for (const auto& entry : world.ComponentsOfType<Collider>()) {
        Collider& collider = *entry.typed;
        if (!Walked(collider) || collider.isTrigger || !LayerMask::Contains(layerMask, collider.gameObject().layer())) continue;
        if (auto hit = collider.Intersect(ray, maxDistance, inflate)) {
            hits.push_back({ray.GetPoint(hit->distance), hit->distance, &collider, &collider.gameObject(), hit->normal});
        }
    }
    if (hits.size() < 2) return hits;
    std::vector<std::pair<std::vector<size_t>, RaycastHit>> keyed;
    for (const RaycastHit& hit : hits) keyed.emplace_back(WalkKey(world, *hit.collider), hit);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
        return a.first < b.first;
    });
    for (size_t i = 0; i < hits.size(); ++i) hits[i] = keyed[i].second;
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
