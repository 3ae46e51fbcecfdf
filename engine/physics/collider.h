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
    // `inflate` grows the shape by that much on every side, which turns a ray into a sphere
    // cast of that radius (boxes grow square-cornered, a little generous at their edges).
    virtual std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance, float inflate = 0.0f) const = 0;
};

}  // namespace engine
