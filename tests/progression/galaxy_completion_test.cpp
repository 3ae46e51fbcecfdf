/*
 * Checks how a record of reached planets becomes one percentage per galaxy, and how those
 * percentages decide which galaxies are open. GalaxyCompletion::Of does the first step and
 * IsUnlocked the second, so the table runs each record through both. A galaxy's lock depends on
 * the percentage of the galaxy before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/all_planet_data.h"
#include "progression/galaxy_completion.h"

namespace {

// Planets numbered from 0, with the last field set on the final one alone if lastAtMax is true.
// The table uses it to tell a finished galaxy from one whose planets are merely all reached.
std::vector<PlanetData> Reached(int count, bool lastAtMax = false) {
    std::vector<PlanetData> list;
    for (int i = 0; i < count; ++i) list.push_back({i, "Body", 5, lastAtMax && i == count - 1});
    return list;
}

struct Case {
    const char* name;
    int galaxy;
    std::vector<PlanetData> list;
    int percent;
    bool nextOpens;
};

TEST(GalaxyCompletionTest, PercentagesAndTheLockOfTheNextGalaxy) {
    // The line lies above 80: 80 percent keeps the next galaxy locked, while 88 and 90 open it.
    const std::vector<Case> cases{
        {"a new player's Sun", 1, Reached(1), 10, false},
        {"galaxy 1 with 8 planets stays below the line", 1, Reached(8), 80, false},
        {"galaxy 1 with 9 planets opens galaxy 2", 1, Reached(9), 90, true},
        {"galaxy 1 finished", 1, Reached(9, true), 100, true},
        {"galaxy 2 with 7 planets", 2, Reached(7), 77, false},
        {"galaxy 2 with 8 planets opens galaxy 3", 2, Reached(8), 88, true},
        {"galaxy 3 finished", 3, Reached(8, true), 100, true},
        {"galaxy 4 with 8 planets opens galaxy 5", 4, Reached(8), 88, true},
        {"an empty list", 2, {}, 0, false},
        {"a hand-made list longer than the galaxy reads at most 100", 2, Reached(12), 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllPlanetData record;
        *record.PlanetList(c.galaxy) = c.list;
        const auto percent = GalaxyCompletion::Of(record);
        // Galaxies count from 1 and the array from 0, so galaxy 2 is read at index 1.
        EXPECT_EQ(percent[static_cast<size_t>(c.galaxy - 1)], c.percent);
        EXPECT_EQ(GalaxyCompletion::IsUnlocked(percent, c.galaxy + 1), c.nextOpens);
    }
}

TEST(GalaxyCompletionTest, GalaxySixNeverOpensWhateverTheRecordSays) {
    AllPlanetData record;
    for (int g = 1; g <= 6; ++g) *record.PlanetList(g) = Reached(9, true);
    const auto percent = GalaxyCompletion::Of(record);
    EXPECT_EQ(percent[4], 0);  // galaxy 5 is never counted
    EXPECT_EQ(percent[5], 0);
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(GalaxyCompletion::IsUnlocked(percent, g), g <= 5) << g;
    // Percentages written by hand show that galaxy 6 stays locked by its number, and not just
    // because galaxy 5 reads 0.
    EXPECT_TRUE(GalaxyCompletion::IsUnlocked(GalaxyCompletion::Percentages{100, 100, 100, 100, 100, 100}, 5));
    EXPECT_FALSE(GalaxyCompletion::IsUnlocked(GalaxyCompletion::Percentages{100, 100, 100, 100, 100, 100}, 6));
    // Numbers outside 1 to 6 are answered with locked.
    EXPECT_FALSE(GalaxyCompletion::IsUnlocked(percent, 0));
    EXPECT_FALSE(GalaxyCompletion::IsUnlocked(percent, 7));
    // All zeros: the first galaxy needs no progress.
    EXPECT_TRUE(GalaxyCompletion::IsUnlocked(GalaxyCompletion::Percentages{}, 1));
}

}  // namespace
