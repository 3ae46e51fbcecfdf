#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/transform.h"

namespace engine {

std::optional<ColliderHit> BoxCollider::Intersect(const Ray& ray, float maxDistance, float inflate) const {
    // Slab test in the box's local space; the local ray keeps world distances as its parameter.
    const Transform& t = transform();
    const mat4 toLocal = t.worldToLocalMatrix();
    const vec3 origin = vec3(toLocal * vec4(ray.origin, 1.0f)) - center;
    const vec3 direction = vec3(toLocal * vec4(ray.direction, 0.0f));
    // The inflation is in world units; local space is scaled by the transform.
    const vec3 scale = glm::max(glm::abs(t.lossyScale()), vec3(1e-6f));
    const vec3 half = glm::abs(size) * 0.5f + std::max(inflate, 0.0f) / scale;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    if (exit < 0.0f) return std::nullopt;
    if (enter <= 0.0f) return ColliderHit{0.0f, -ray.direction};  // starts inside
    if (enter > maxDistance) return std::nullopt;
    vec3 localNormal(0.0f);
    localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    // Normals go back to world space with the inverse transpose (non-uniform scales).
    const vec3 normal = glm::normalize(vec3(glm::transpose(toLocal) * vec4(localNormal, 0.0f)));
    return ColliderHit{enter, normal};
}

}  // namespace engine
