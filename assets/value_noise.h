#pragma once
// Smooth 3D value noise and its fractal sum, in [0, 1]; the same seed gives the same field.
#include <cstdint>

#include "engine/scene/math.h"

namespace assets {

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    float At(engine::vec3 p) const;
    // Octaves of doubling frequency and halving weight.
    float Fractal(engine::vec3 p, int octaves = 4) const;

private:
    float Lattice(int x, int y, int z) const;

    std::uint32_t seed_;
};

}  // namespace assets
