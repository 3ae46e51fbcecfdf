/*
 * Draws each number from one generator, seeded from the system's random source on first use and
 * shared by all callers, so the draws after a Seed call are repeatable.
 */
#include "engine/core/random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both of its ends, so the exclusive bound drops by one: Range(0, 3)
    // gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on the closed unit interval so both ends can come out.
    const auto raw = Generator()();
    const double unit = static_cast<double>(raw) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
