#pragma once
// View-frustum culling with bounding spheres.
#include <array>

#include "engine/scene/math.h"

namespace engine {

// The six planes of a view-projection (or view-projection times model) matrix, each as
// (normal, offset) with the normal pointing inwards.
using FrustumPlanes = std::array<vec4, 6>;

// Normalised planes, for spheres given in the matrix's own space with a uniform scale.
FrustumPlanes PlanesOf(const mat4& m);
bool SphereVisible(const FrustumPlanes& planes, vec3 centre, float radius);

}  // namespace engine
