#include "engine/render/sphere_occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool HiddenBehindSphere(vec3 eye, vec3 centre, float radius, vec3 point, float reach) {
    const vec3 toCentre = centre - eye;
    const float distance = glm::length(toCentre);
    if (!(radius > 0.0f) || distance <= radius) return false;  // no sphere, or the eye inside it
    const vec3 ahead = toCentre / distance;
    const vec3 toPoint = point - eye;
    const float range = glm::length(toPoint);
    // Behind the plane through the centre, the silhouette's rays have passed through the sphere.
    if (glm::dot(toPoint, ahead) - reach < distance) return false;
    const float silhouette = std::asin(radius / distance);
    const float off = std::acos(std::clamp(glm::dot(toPoint, ahead) / range, -1.0f, 1.0f));
    return off + std::asin(std::min(1.0f, reach / range)) < silhouette;
}

}  // namespace engine
