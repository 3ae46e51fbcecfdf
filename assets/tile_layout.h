#pragma once
// Where a layer's tiles go: spread evenly over a spherical shell (a Fibonacci spiral, so
// they appear from one pole to the other as they are added), or in rows over a flat ring
// in the equatorial plane. Each tile's +z faces out of the shell (up, for a ring).
#include <functional>
#include <vector>

#include "assets/seeded_random.h"
#include "engine/scene/math.h"

namespace assets {

struct TilePlacement {
    engine::vec3 position{0.0f};
    engine::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::vec3 scale{1.0f};
    engine::vec3 unit{0.0f, 1.0f, 0.0f};  // direction from the centre, before flattening
    float radial = 0.0f;                  // 0 at a ring's inner edge, 1 at its outer edge
};

struct TileLayout {
    float tileSize = 0.0f;  // side of the square tile all placements share
    std::vector<TilePlacement> tiles;
};

struct ShellParams {
    int count = 0;
    float radius = 1.0f;
    float coverage = 1.0f;    // below 1, tiles sit only where `weight` is highest
    float flattening = 1.0f;  // y scale
    float jitter = 0.0f;      // radial roughness, share of the radius
    engine::vec2 stretch{1.0f};  // tile scale along the latitude (x) and the meridian (y)
};

using CoverageWeight = std::function<float(engine::vec3 unit)>;

TileLayout LayoutShell(const ShellParams& params, const CoverageWeight& weight, SeededRandom& random);
TileLayout LayoutRing(int count, float innerRadius, float outerRadius, SeededRandom& random);

}  // namespace assets
