/*
 * Solves the ray against the sphere in world space as a quadratic whose leading term is 1, because
 * the ray's direction is unit length.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

std::optional<ColliderHit> SphereCollider::Intersect(const Ray& ray, float maxDistance, float inflate) const {
    const Transform& t = transform();
    const vec3 scale = glm::abs(t.lossyScale());
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z}) + std::max(inflate, 0.0f);
    const vec3 worldCenter = t.TransformPoint(center);
    const vec3 toOrigin = ray.origin - worldCenter;
    const float b = glm::dot(toOrigin, ray.direction);
    const float c = glm::dot(toOrigin, toOrigin) - worldRadius * worldRadius;
    if (c <= 0.0f) return ColliderHit{0.0f, -ray.direction};  // starts inside
    const float discriminant = b * b - c;
    // A positive b means the ray points away from the centre. With the centre 5 ahead and a radius
    // of 1, b is -5, c is 24, the discriminant is 1 and the distance 4.
    if (discriminant < 0.0f || b > 0.0f) return std::nullopt;
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    return ColliderHit{distance, glm::normalize(ray.GetPoint(distance) - worldCenter)};
}

}  // namespace engine
