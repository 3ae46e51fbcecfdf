// The two notations beside the suffixes, against the amounts the suffixes are known by,
// converted by hand: the count times 1000^level, two decimals rounded half up, the exponent a
// power of ten (scientific) or a multiple of three (engineering).
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_options.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/prefs_fixture.h"

namespace {

struct NotationCase {
    int moneyLevel;
    int num;
    std::string suffixes;  // what the suffixes show, for reference
    std::string scientific;
    std::string engineering;
};

class NumberNotationTest : public FreshPrefsTest, public ::testing::WithParamInterface<NotationCase> {};

TEST_P(NumberNotationTest, WritesTheSameAmountInEachNotation) {
    const NotationCase& c = GetParam();
    EXPECT_EQ(Constants::FormatBigMoney(c.num, c.moneyLevel, NumberNotation::Suffixes), c.suffixes);
    EXPECT_EQ(Constants::FormatBigMoney(c.num, c.moneyLevel, NumberNotation::Scientific), c.scientific);
    EXPECT_EQ(Constants::FormatBigMoney(c.num, c.moneyLevel, NumberNotation::Engineering), c.engineering);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, NumberNotationTest,
    ::testing::ValuesIn(std::vector<NotationCase>{
        {0, 0, "0 ", "0", "0"},
        {0, 100, "100 ", "100", "100"},           // below the first step the count shows as it is
        {0, 9999, "9999 ", "9999", "9999"},
        {0, 10000, "10K", "1e4", "10e3"},
        {0, 12300, "12.3K", "1.23e4", "12.3e3"},
        {0, 12345, "12.35K", "1.23e4", "12.35e3"},  // 1.2345 rounds down, 12.345 up
        {0, 12125, "12.12K", "1.21e4", "12.13e3"},  // the exact midpoint goes up, in whole numbers
        {0, 99999, "100K", "1e5", "100e3"},         // 9.9999 rounds to 10: the next exponent
        {0, 999999, "1000K", "1e6", "1e6"},         // 999.999 rounds to 1000: the next step of three
        {0, 1000000, "1M", "1e6", "1e6"},
        {0, 123456789, "123.46M", "1.23e8", "123.46e6"},
        {0, 2147483646, "2.15B", "2.15e9", "2.15e9"},
        {0, -12345, "-12345 ", "-1.23e4", "-12.35e3"},  // the suffixes compare the signed count
        {1, 100, "100K", "1e5", "100e3"},
        {1, 5, "5K", "5e3", "5e3"},
        {1, 12345, "12.35M", "1.23e7", "12.35e6"},
        {1, 999999, "1000M", "1e9", "1e9"},
        {5, 2147483646, "2.15G", "2.15e24", "2.15e24"},
    }));

TEST_F(NumberNotationTest, TheStoredChoiceFormatsEveryAmountAndAnUnknownOneReadsAsSuffixes) {
    EXPECT_EQ(GameOptions::GetNumberNotation(), NumberNotation::Suffixes);
    EXPECT_EQ(Constants::FormatBigMoney(12345), "12.35K");
    GameOptions::SetNumberNotation(NumberNotation::Scientific);
    EXPECT_EQ(Constants::FormatBigMoney(12345), "1.23e4");
    GameData::SetCurrentGalaxyIndex(2);  // the list's amounts count in the galaxy's unit
    EXPECT_EQ(Constants::FormatBigMoneyListItem(100), "1e5");
    GameOptions::SetNumberNotation(NumberNotation::Engineering);
    EXPECT_EQ(Constants::FormatBigMoneyListItem(100), "100e3");
    engine::PlayerPrefs::SetInt(GameOptions::PREF_NUMBER_NOTATION, 7);
    EXPECT_EQ(Constants::FormatBigMoney(12345), "12.35K");
}

struct AtomsCase {
    double atoms;
    std::string suffixes;
    std::string scientific;
};

class FormatAtomsTest : public FreshPrefsTest, public ::testing::WithParamInterface<AtomsCase> {};

// A lifetime total of single atoms is counted in the smallest unit that holds it.
TEST_P(FormatAtomsTest, ShowsATotalBeyondACountInTheSameFormat) {
    const AtomsCase& c = GetParam();
    EXPECT_EQ(Constants::FormatAtoms(c.atoms, NumberNotation::Suffixes), c.suffixes);
    EXPECT_EQ(Constants::FormatAtoms(c.atoms, NumberNotation::Scientific), c.scientific);
}

INSTANTIATE_TEST_SUITE_P(Totals, FormatAtomsTest,
                         ::testing::ValuesIn(std::vector<AtomsCase>{
                             {0.0, "0 ", "0"},
                             {12345.0, "12.35K", "1.23e4"},
                             {3e9, "3B", "3e9"},
                             {1e20, "100E", "1e20"},
                         }));

}  // namespace
