#pragma once
// A half-line from an origin along a unit direction (picking, ray casts).
#include "engine/scene/math.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(vec3 rayOrigin, vec3 rayDirection) : origin(rayOrigin), direction(glm::normalize(rayDirection)) {}

    vec3 origin{0.0f};
    vec3 direction{0.0f, 0.0f, 1.0f};

    vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
