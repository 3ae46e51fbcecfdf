#pragma once
// The colour field of one body: every layer of a body reads the same noise and craters, so a
// continent or a crater on one layer sits where it sat on the layer below.
#include <cstdint>
#include <vector>

#include "assets/body_look.h"
#include "assets/value_noise.h"

namespace assets {

class BodySurface {
public:
    explicit BodySurface(std::uint32_t seed);

    // Colour of a layer at a direction from the centre (`radial` runs 0 to 1 across a ring).
    engine::vec3 ColorAt(const LayerStyle& style, engine::vec3 unit, float radial) const;
    // How much a direction wants a tile when the layer covers only part of its shell.
    float CoverageWeight(const LayerStyle& style, engine::vec3 unit) const;

private:
    float Fractal(const LayerStyle& style, engine::vec3 unit, float offset = 0.0f) const;
    float CraterShade(engine::vec3 unit) const;
    float CloudDensity(const LayerStyle& style, engine::vec3 unit) const;
    engine::vec3 Mottled(const LayerStyle& style, engine::vec3 unit) const;
    engine::vec3 Continents(const LayerStyle& style, engine::vec3 unit) const;
    engine::vec3 Bands(const LayerStyle& style, engine::vec3 unit) const;
    engine::vec3 RingBands(const LayerStyle& style, float radial) const;

    ValueNoise noise_;
    std::vector<engine::vec4> craters_;  // direction xyz, angular radius w
};

}  // namespace assets
