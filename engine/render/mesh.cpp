/*
 * Finds the vertex farthest from the mesh's origin; an empty mesh gives 0.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

float Mesh::BoundingRadius() const {
    float radius = 0.0f;
    for (const vec3& p : positions) radius = std::max(radius, glm::length(p));
    return radius;
}

}  // namespace engine
