#pragma once
// The far background of a galaxy: one mesh of small star quads on a large sphere around the
// system, tinted by a galaxy's palette. Drawn unlit, so the stars shine without a light. The
// sky is cut into 24 cells, each a part of the mesh, so only the cells in view are drawn.
#include <memory>

#include "engine/render/mesh.h"

namespace assets {

// `radius` is the distance of the stars; a galaxy's seed varies their places and colours.
std::shared_ptr<engine::Mesh> MakeStarfield(int galaxy, int starCount, float radius);

}  // namespace assets
