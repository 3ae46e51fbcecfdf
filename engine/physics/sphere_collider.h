#pragma once
// A sphere about `center` (local). Its radius scales with the largest axis of the object's scale.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    vec3 center{0.0f};
    float radius = 0.5f;

    std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance, float inflate = 0.0f) const override;
};

}  // namespace engine
