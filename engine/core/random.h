#pragma once
// Random numbers with the game's rules: integers from a to b include a and exclude b
// (a when b <= a); floats from a to b include both ends. Seedable for tests.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static void Seed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

}  // namespace engine
