#pragma once
// The rocks of an asteroid belt as one mesh: small lumpy rocks scattered over a flat ring about
// the origin in the xz plane. Rock i depends only on the seed and i, so a belt of fewer rocks
// is the start of a belt of more: changing the count never moves a rock. The indices run arc by
// arc of the ring, each arc a part of the mesh, so a renderer leaves out the arcs out of view.
#include <cstdint>

#include "engine/render/mesh.h"

namespace assets {

struct BeltShape {
    std::uint32_t seed = 1;
    float innerRadius = 19.0f;
    float outerRadius = 23.0f;
    float thickness = 1.2f;  // full height of the ring
    float minRock = 0.08f;   // rock radii
    float maxRock = 0.26f;
};

// Replaces the mesh's content with `count` rocks.
void BuildAsteroidBelt(engine::Mesh& mesh, const BeltShape& shape, int count);
// Cuts or grows a mesh holding the first `held` rocks of `shape` to `count`: the rocks that
// stay are not made again (a mesh that does not hold `held` rocks is made afresh).
void ResizeAsteroidBelt(engine::Mesh& mesh, const BeltShape& shape, int held, int count);

}  // namespace assets
