/*
 * Pins the exact text that two money formatters give for int amounts, down to the trailing space
 * used as the lowest suffix. Neither formatter takes a level as an argument, so each parameterised
 * test first sets the level or galaxy through GameData and then formats. The first table varies
 * the money level, the second the galaxy, and the last test sets neither.
 */
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/game_data.h"
#include "tests/core/prefs_fixture.h"

namespace {

struct MoneyCase {
    int moneyLevel;
    int num;
    std::string expected;
};

class FormatBigMoneyTest : public FreshPrefsTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(FormatBigMoneyTest, ShowsTheCountWithTheLevelsSuffix) {
    const MoneyCase& c = GetParam();
    GameData::SetMoneyNumLevel(c.moneyLevel);
    EXPECT_EQ(Constants::FormatBigMoney(c.num), c.expected) << c.num << " at money level " << c.moneyLevel;
}

// From 10000 the amount is divided by 1000 and moves one suffix on, from a million two, from a
// billion three. At level 5, whose own suffix is D, 1000000 therefore shows as 1F. Levels -1 and
// 2147483647 lie outside the suffix table, and adding a step to the latter would not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Steps, FormatBigMoneyTest,
    ::testing::ValuesIn(std::vector<MoneyCase>{
        {0, 0, "0 "},
        {0, 100, "100 "},
        {0, 9999, "9999 "},
        {0, 10000, "10K"},
        {0, 12345, "12.35K"},     // 12.345 in single precision lies just above the midpoint
        {0, 12125, "12.12K"},     // an exact midpoint goes to the even neighbour ...
        {0, 12375, "12.38K"},     // ... in both directions
        {0, 10005, "10.01K"},
        {0, 999999, "1000K"},     // 999.999 rounds up without moving to the next suffix
        {0, 1000000, "1M"},
        {0, 123456789, "123.46M"},
        {0, 999999999, "1B"},     // its float is 1e9, so the float comparison picks the next step
        {0, 2147483646, "2.15B"},
        {0, -5, "-5 "},
        {0, -2147483647 - 1, "-2147483648 "},
        {1, 100, "100K"},
        {1, 9999, "9999K"},
        {1, 10000, "10M"},
        {1, 12345, "12.35M"},
        {1, 999999, "1000M"},
        {1, 1000000, "1B"},
        {1, 2147483646, "2.15C"},
        {5, 100, "100D"},
        {5, 9999, "9999D"},
        {5, 10000, "10E"},
        {5, 12345, "12.35E"},
        {5, 999999, "1000E"},
        {5, 1000000, "1F"},
        {5, 2147483646, "2.15G"},
        {6, 2147483646, "2.15H"},  // the highest level the table covers
        {7, 2147483646, "2.15"},   // beyond the table there is no suffix
        {-1, 100, "100"},
        {2147483647, 12345, "12.35"},
    }));

struct ListCase {
    int galaxy;
    int num;
    std::string expected;
};

class FormatBigMoneyListItemTest : public FreshPrefsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FormatBigMoneyListItemTest, FollowsTheGalaxyNotTheMoneyLevel) {
    const ListCase& c = GetParam();
    // Level 3 would print 100 as "100B", so the plain "100 " expected in galaxy 1 shows that the
    // money level is ignored.
    GameData::SetMoneyNumLevel(3);
    GameData::SetCurrentGalaxyIndex(c.galaxy);
    EXPECT_EQ(Constants::FormatBigMoneyListItem(c.num), c.expected) << c.num << " in galaxy " << c.galaxy;
}

// Galaxy g formats like money level g - 1: 1000000 in galaxy 2 gives 1B, as at level 1, and galaxy
// 8 runs past the table.
INSTANTIATE_TEST_SUITE_P(Galaxies, FormatBigMoneyListItemTest,
                         ::testing::ValuesIn(std::vector<ListCase>{
                             {1, 100, "100 "},
                             {1, 12345, "12.35K"},
                             {2, 100, "100K"},
                             {2, 1000000, "1B"},
                             {3, 9999, "9999M"},
                             {4, 12345, "12.35C"},
                             {5, 999999, "1000D"},
                             {6, 2147483646, "2.15G"},
                             {7, 2147483646, "2.15H"},
                             {8, 2147483646, "2.15"},
                         }));

TEST_F(FreshPrefsTest, AnUnsetGalaxyCountsAsTheFirst) {
    EXPECT_EQ(Constants::FormatBigMoneyListItem(12345), "12.35K");
    EXPECT_EQ(Constants::FormatBigMoney(12345), "12.35K");
}

}  // namespace
