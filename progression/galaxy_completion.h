#pragma once
// How far each galaxy is built, as the map shows it, and which galaxies are open. A galaxy's
// percentage comes from the number of planets reached in it; galaxy k opens once galaxy k - 1
// is at least 81 % complete. Galaxy 6 has no planet set of its own and never opens.
#include <array>

struct AllPlanetData;

class GalaxyCompletion {
public:
    GalaxyCompletion() = delete;

    static constexpr int GalaxyCount = 6;
    static constexpr int UnlockPercent = 81;
    // The last galaxy that can be entered.
    static constexpr int LastOpenGalaxy = 5;

    using Percentages = std::array<int, GalaxyCount>;

    // Percentages of galaxies 1 to 6 (5 and 6 are never counted and stay 0), each 0 to 100.
    static Percentages Of(const AllPlanetData& record);
    static bool IsUnlocked(const Percentages& percent, int galaxyIndex);
    // Whether a galaxy index names a galaxy that can be played at all.
    static bool IsPlayable(int galaxyIndex) { return galaxyIndex >= 1 && galaxyIndex <= LastOpenGalaxy; }
};
