#pragma once
// The far background of a galaxy: one mesh of small star quads on a large sphere around the
// system, tinted by a galaxy's palette. Drawn unlit, so the stars shine without a light.
#include <memory>

#include "engine/render/mesh.h"

namespace assets {

// `radius` is the distance of the stars; a galaxy's seed varies their places and colours.
std::shared_ptr<engine::Mesh> MakeStarfield(int galaxy, int starCount, float radius);

}  // namespace assets
