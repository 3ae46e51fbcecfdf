#pragma once
// A shape that ray casts can hit. Colliders follow their object's transform.
#include <optional>

#include "engine/physics/ray.h"
#include "engine/scene/component.h"

namespace engine {

// Where a ray met a collider's surface.
struct ColliderHit {
    float distance = 0.0f;
    vec3 normal{0.0f};
};

class Collider : public Component {
public:
    bool isTrigger = false;

    // The nearest hit within maxDistance along the ray; a ray starting inside hits at once.
    virtual std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const = 0;
};

}  // namespace engine
