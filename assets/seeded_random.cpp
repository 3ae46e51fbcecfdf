/*
 * Hashes text into a seed and steps a 64-bit state from it; the floats, directions and rotations
 * are all derived from that one stream, so the order of calls matters.
 */
#include "assets/seeded_random.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace assets {

std::uint32_t PathSeed(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast makes the hash the same whether char is signed or not.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

SeededRandom::SeededRandom(std::uint32_t seed) : state_(seed) {}

std::uint32_t SeededRandom::Next() {
    // SplitMix64: tiny, fast, and good enough for placing tiles.
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216, below 1.
float SeededRandom::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

engine::vec3 SeededRandom::UnitVector() {
    // Equal slices of height cut equal areas from a sphere, so a uniform y does not crowd the
    // poles.
    const float y = Range(-1.0f, 1.0f);
    const float azimuth = Value() * glm::two_pi<float>();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {ring * std::cos(azimuth), y, ring * std::sin(azimuth)};
}

engine::quat SeededRandom::Rotation() {
    // Shoemake's method: three uniforms give a uniform unit quaternion.
    const float u1 = Value();
    const float u2 = Value() * glm::two_pi<float>();
    const float u3 = Value() * glm::two_pi<float>();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(engine::quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

}  // namespace assets
