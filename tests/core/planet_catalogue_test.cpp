#include <climits>
#include <vector>

#include "core/game_data.h"
#include "tests/core/prefs_fixture.h"

namespace {

struct GalaxyMaxima {
    int galaxy;
    std::vector<int> maxima;  // by body index
};

class GradeMaximumTest : public FreshPrefsTest, public ::testing::WithParamInterface<GalaxyMaxima> {};

TEST_P(GradeMaximumTest, IsTheSumOfEachBodysPieceTable) {
    const GalaxyMaxima& c = GetParam();
    GameData::SetCurrentGalaxyIndex(c.galaxy);
    for (size_t index = 0; index < c.maxima.size(); ++index) {
        EXPECT_EQ(GameData::GetPlanetGradeMax(static_cast<int>(index)), c.maxima[index])
            << "galaxy " << c.galaxy << ", body " << index;
    }
    // Past the galaxy's last body there is only the one-entry table.
    EXPECT_EQ(GameData::GetPlanetGradeMax(static_cast<int>(c.maxima.size())), 10);
    // A negative index falls back to the same one-entry table instead of reading before the first
    // body.
    EXPECT_EQ(GameData::GetPlanetGradeMax(-1), 10);
}

// Galaxies 6, 0 and 7 list no bodies, so the loop is skipped and index 0 is already past the end.
INSTANTIATE_TEST_SUITE_P(
    Galaxies, GradeMaximumTest,
    ::testing::ValuesIn(std::vector<GalaxyMaxima>{
        {1, {2088, 2172, 2605, 2010, 1782, 1863, 3592, 2153, 2086}},
        {2, {5349, 1961, 2647, 2018, 2046, 2131, 2110, 2710}},
        {3, {6282, 2218, 2647, 2032, 1940, 1966, 2110, 2603}},
        {4, {2727, 1956, 2595, 2080, 2027, 1989, 1961, 2710}},
        {5, {1540, 1719, 2245, 1960, 1651, 1391, 2363, 1398, 1384}},
        {6, {}},
        {0, {}},
        {7, {}},
    }));

using CatalogueTest = FreshPrefsTest;

TEST_F(CatalogueTest, PieceTablesAreSharedAndFollowTheGalaxy) {
    const auto sun = GameData::GetPlanetPieces(0);
    // These add up to 2088, the maximum listed above for galaxy 1, body 0.
    EXPECT_EQ(std::vector<int>(sun.begin(), sun.end()), (std::vector<int>{10, 600, 811, 667}));
    // The same address shows that a call hands out a view of one table, not a new copy.
    EXPECT_EQ(GameData::GetPlanetPieces(0).data(), sun.data());
    const auto saturn = GameData::GetPlanetPieces(6);
    EXPECT_EQ(std::vector<int>(saturn.begin(), saturn.end()), (std::vector<int>{10, 700, 668, 626, 528, 460, 600}));

    GameData::SetCurrentGalaxyIndex(5);
    const auto sun2 = GameData::GetPlanetPieces(0);
    EXPECT_EQ(std::vector<int>(sun2.begin(), sun2.end()), (std::vector<int>{10, 600, 464, 466}));
    GameData::SetCurrentGalaxyIndex(6);
    const auto none = GameData::GetPlanetPieces(0);
    EXPECT_EQ(std::vector<int>(none.begin(), none.end()), (std::vector<int>{10}));
}

TEST_F(CatalogueTest, ProductionGrowsWithGradeAndIndexAndDoublesAfterTheFirstGalaxy) {
    // Production is grade times (index + 1): 10 x 4 = 40. An index outside the bodies gives 1
    // whatever the grade.
    EXPECT_EQ(GameData::GetPlanetProduct(3, 10), 40);
    EXPECT_EQ(GameData::GetPlanetProduct(0, 7), 7);
    EXPECT_EQ(GameData::GetPlanetProduct(8, 100), 900);
    EXPECT_EQ(GameData::GetPlanetProduct(9, 500), 1);
    EXPECT_EQ(GameData::GetPlanetProduct(-1, 500), 1);
    GameData::SetCurrentGalaxyIndex(2);
    EXPECT_EQ(GameData::GetPlanetProduct(3, 10), 80);
    EXPECT_EQ(GameData::GetPlanetProduct(9, 500), 2);
    GameData::SetCurrentGalaxyIndex(6);
    // 3 x 8 x 2 = 48: the factor is still two in galaxy 6, and does not grow with the galaxy
    // number.
    EXPECT_EQ(GameData::GetPlanetProduct(7, 3), 48);
}

TEST_F(CatalogueTest, UpgradeCostIsGradeTimesTheBodysFactor) {
    EXPECT_EQ(GameData::GetUpgradeMoney(0, 609), 609);
    // Body 0's factor depends on the grade: it is 1 at 609 and 2 at 610.
    EXPECT_EQ(GameData::GetUpgradeMoney(0, 610), 1220);
    // Entry 0 belongs to body 1, hence the index - 1 below.
    const std::vector<int> factors{8, 24, 40, 50, 72, 84, 96, 144};
    for (int index = 1; index <= 8; ++index) {
        EXPECT_EQ(GameData::GetUpgradeMoney(index, 610), 610 * factors[static_cast<size_t>(index - 1)]) << index;
    }
    EXPECT_EQ(GameData::GetUpgradeMoney(9, 100), 0);
    GameData::SetCurrentGalaxyIndex(3);  // the galaxy doubling belongs to the purchase, not here
    EXPECT_EQ(GameData::GetUpgradeMoney(1, 10), 80);
}

TEST_F(CatalogueTest, HugeGradesWrapInsteadOfOverflowing) {
    // Unsigned multiplication wraps modulo 2^32, where signed overflow would be undefined. INT_MAX
    // x 144 comes out as -144.
    EXPECT_EQ(GameData::GetUpgradeMoney(8, INT_MAX), static_cast<int>(static_cast<unsigned>(INT_MAX) * 144u));
    EXPECT_EQ(GameData::GetPlanetProduct(8, INT_MAX), static_cast<int>(static_cast<unsigned>(INT_MAX) * 9u));
}

TEST_F(CatalogueTest, ExperiencePerLevelRisesFrom250To500) {
    const std::vector<std::pair<int, int>> cases{{0, 250}, {1, 252}, {10, 275}, {50, 375}, {99, 497},
                                                 {100, 500}, {250, 500}, {-20, 250}, {INT_MAX, 500}, {INT_MIN, 250}};
    for (const auto& [level, ex] : cases) EXPECT_EQ(GameData::GetUpgradeLevelEx(level), ex) << "level " << level;
}

TEST_F(CatalogueTest, NamesAndLimits) {
    EXPECT_EQ(GameData::PLANETS_NAME.front(), "Sun");
    EXPECT_EQ(GameData::PLANETS_NAME.back(), "Neptune");
    EXPECT_EQ(GameData::LevelMax, 9999);
}

}  // namespace
