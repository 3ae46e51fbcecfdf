/*
 * Builds clip planes by adding or subtracting matrix rows, then compares a sphere's signed
 * distance to each with its radius.
 */
#include "engine/platform/sdl/frustum.h"

#include <algorithm>

namespace engine {

FrustumPlanes PlanesOf(const mat4& m) {
    // glm indexes the column first, so a row gathers one element from each column.
    const vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    FrustumPlanes planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (vec4& plane : planes) plane /= std::max(glm::length(vec3(plane)), 1e-12f);
    return planes;
}

bool SphereVisible(const FrustumPlanes& planes, vec3 centre, float radius) {
    for (const vec4& plane : planes) {
        // With radius 2, distance -3 is outside and -1 still reaches in.
        if (glm::dot(vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace engine
