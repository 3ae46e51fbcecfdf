/*
 * Computes repeatable noise by hashing integer grid points with the seed and blending the eight
 * corners around a position. The fractal sum layers this at rising frequencies and divides by the
 * total weight, so it keeps the range of a single layer.
 */
#include "assets/value_noise.h"

#include <cmath>

namespace assets {

float ValueNoise::Lattice(int x, int y, int z) const {
    std::uint32_t h = seed_;
    // A different multiplier per axis keeps swapped coordinates from simply cancelling into the
    // same hash; negative ones wrap as unsigned.
    h ^= static_cast<std::uint32_t>(x) * 0x8DA6B343u;
    h ^= static_cast<std::uint32_t>(y) * 0xD8163841u;
    h ^= static_cast<std::uint32_t>(z) * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise::At(engine::vec3 p) const {
    // Floor, not truncation, keeps cells continuous below zero: -0.25 falls in cell -1 with t =
    // 0.75.
    const engine::vec3 cell = glm::floor(p);
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    const int z = static_cast<int>(cell.z);
    engine::vec3 t = p - cell;
    t = t * t * (3.0f - 2.0f * t);
    const auto row = [&](int dy, int dz) { return glm::mix(Lattice(x, y + dy, z + dz), Lattice(x + 1, y + dy, z + dz), t.x); };
    const float near = glm::mix(row(0, 0), row(1, 0), t.y);
    const float far = glm::mix(row(0, 1), row(1, 1), t.y);
    return glm::mix(near, far, t.z);
}

float ValueNoise::Fractal(engine::vec3 p, int octaves) const {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so the lattice lines of the octaves never coincide.
        sum += weight * At(p + engine::vec3(static_cast<float>(i) * 17.31f));
        total += weight;
        weight *= 0.5f;
        p *= 2.03f;
    }
    // Four octaves weigh 0.9375 together; zero octaves return 0.
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace assets
