#pragma once
// A box of `size` about `center`, in the object's local space (so it turns and scales with it).
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    vec3 center{0.0f};
    vec3 size{1.0f};

    std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance, float inflate = 0.0f) const override;
};

}  // namespace engine
