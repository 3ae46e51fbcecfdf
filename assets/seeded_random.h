#pragma once
// Deterministic random numbers for generated content: the same seed gives the same stream on
// every platform (the standard distributions are not portable, so we convert bits ourselves).
#include <cstdint>
#include <string_view>

#include "engine/scene/math.h"

namespace assets {

// FNV-1a of a text: generated assets are seeded by their resource path.
std::uint32_t PathSeed(std::string_view text);

class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed);

    std::uint32_t Next();
    // A float in [0, 1).
    float Value();
    float Range(float from, float to) { return from + (to - from) * Value(); }
    // Uniform over the unit sphere.
    engine::vec3 UnitVector();
    // Uniform over all rotations.
    engine::quat Rotation();

private:
    std::uint64_t state_;
};

}  // namespace assets
