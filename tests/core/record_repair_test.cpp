#include "core/record_repair.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/prefs_fixture.h"

namespace {

using engine::PlayerPrefs;
using RecordRepairTest = FreshPrefsTest;

TEST_F(RecordRepairTest, EachUnreadableTextIsKeptUntilFiveNewerOnesPushItOut) {
    // Each read moves the bad text to the unnumbered backup key and shifts the older ones up by
    // one. After seven rounds the five keys hold texts 7 down to 3, and texts 1 and 2 are gone.
    for (int i = 1; i <= 7; ++i) {
        GameData::SaveAllGameData("{broken " + std::to_string(i));
        GameData::GetAllGameData();
    }
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP"), "{broken 7");
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP_2"), "{broken 6");
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP_5"), "{broken 3");
    EXPECT_FALSE(PlayerPrefs::HasKey("ALL_GAME_DATA_CORRUPT_BACKUP_6"));
}

TEST_F(RecordRepairTest, ARecordOfAnotherTypeIsKeptAsTextWhateverItsType) {
    PlayerPrefs::SetString("ALL_GAME_DATA", "{first bad");
    GameData::GetAllGameData();
    // Writing an int to the key replaces the text there, so the next read meets a value of another
    // type.
    PlayerPrefs::SetInt("ALL_GAME_DATA", 42);
    GameData::GetAllGameData();
    PlayerPrefs::SetFloat("ALL_GAME_DATA", 0.5f);
    const AllPlanetData data = GameData::GetAllGameData();
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP"), "0.5");
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP_2"), "42");
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP_3"), "{first bad");
    EXPECT_EQ(data.level, 1);  // a fresh record took its place
}

// Texts the game writes itself, from a new player's to a late game's.
TEST_F(RecordRepairTest, RecordsInRangeLoadAndSaveByteForByte) {
    const std::string texts[] = {
        R"({"level":1,"ex":0,"atomNum":100,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":1,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})",
        R"({"level":9998,"ex":499,"atomNum":2147483646,"atomNumLevel":4,"galaxyLevel":3,"planetList1":[{"index":0,"Name":"Sun","grade":2088,"isMaxGrade":true},{"index":1,"Name":"Mercury","grade":0,"isMaxGrade":false}],"planetList2":[{"index":0,"Name":"Sun","grade":5349,"isMaxGrade":true}],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[{"index":0,"Name":"Sun","grade":10,"isMaxGrade":true}]})",
    };
    for (const auto& text : texts) {
        GameData::SaveAllGameData(text);
        // Capture starts after the text is stored, so it covers just the load and the save.
        engine::LogCapture log;
        // Loading and saving must keep field order and formatting, and must accept values on the
        // limit, such as grade 2088 for galaxy 1's first body.
        GameData::SaveDataWhenLeave(GameData::GetAllGameData());
        EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA"), text);
        EXPECT_FALSE(PlayerPrefs::HasKey("ALL_GAME_DATA_CORRUPT_BACKUP"));
        EXPECT_FALSE(log.Contains("repaired"));
    }
}

TEST_F(RecordRepairTest, OneLineNamesEveryRepairedField) {
    AllPlanetData data;
    data.level = -1;
    data.atomNum = -5;
    data.planetList3 = {{0, "Sun", 99999, false}, {1, "Mercury", 3, false}};
    EXPECT_EQ(record_repair::Repair(data), (std::vector<std::string>{"level", "atomNum", "planetList3[0].grade"}));
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(data.atomNum, 0);
    EXPECT_EQ(data.planetList3[0].grade, 30 + 2358 + 1866 + 2028);
    EXPECT_EQ(data.planetList3[1].grade, 3);

    AllPlanetData negative;
    negative.level = 3;
    negative.atomNum = -1;
    GameData::SaveDataWhenLeave(negative);
    engine::LogCapture log;
    GameData::GetAllGameData();
    ASSERT_EQ(log.lines().size(), 2u);  // the repair, then what was loaded
    EXPECT_EQ(log.lines()[0].text,
              "ALL_GAME_DATA: repaired atomNum (out of range); the original text is kept under "
              "ALL_GAME_DATA_CORRUPT_BACKUP");
    EXPECT_EQ(log.lines()[1].text.rfind("GetAllGameData: a record of 0 bodies", 0), 0u);
}

TEST_F(RecordRepairTest, TheSinglePlanetRecordIsRepairedToo) {
    PlayerPrefs::SetString("CURRENT_SINGLE_PLANET_DATA",
                           R"({"moneyNum":-9,"grades":[5,400,-1],"maxGrades":[300,300,300]})");
    const SinglePlanetEntity entity = GameData::GetSinglePlanetData();
    EXPECT_EQ(entity.moneyNum, 0);
    // Each grade is held between 0 and its own entry in maxGrades: 400 becomes 300, and -1 becomes
    // 0.
    EXPECT_EQ(entity.grades, (std::vector<int>{5, 300, 0}));
    EXPECT_TRUE(PlayerPrefs::HasKey("CURRENT_SINGLE_PLANET_DATA_CORRUPT_BACKUP"));
}

TEST_F(RecordRepairTest, AnImportIsCheckedAsTheGameWillReadIt) {
    using engine::PrefEntries;
    // Empty text counts as no record, and a key that is not a record, here X, is not checked even
    // though it holds a number.
    EXPECT_EQ(record_repair::ProblemWithRecords(PrefEntries{{"ALL_GAME_DATA", std::string("")}, {"X", 1}}), "");
    EXPECT_EQ(record_repair::ProblemWithRecords(PrefEntries{{"ALL_GAME_DATA", 3}}), "ALL_GAME_DATA is not stored as text");
    EXPECT_NE(record_repair::ProblemWithRecords(PrefEntries{{"CURRENT_SINGLE_PLANET_DATA", std::string("{")}}), "");
}

// The arithmetic a record reaches once loaded stays defined at the ends of the range (the
// sanitizer build checks these).
TEST_F(RecordRepairTest, PricesAndUnitsAtTheEndsOfTheRangeAreDefined) {
    // No results are compared; the calls only have to run. INT_MAX - 5 plus 10 or 100 lies beyond
    // int, so plain signed sums would overflow.
    for (int n : {1, 10, 100}) {
        GameDataManager::PriceOf(0, INT_MAX - 5, n, 1);
        GameDataManager::PriceOf(8, INT_MAX, n, 3);
    }
    // The levels include values far outside the usable range, since a damaged record could supply
    // them.
    for (int level : {INT_MAX, INT_MIN, -1, 5}) {
        GameData::SetMoneyNumLevel(level);
        for (int amount : {INT_MAX, INT_MIN, 0, 12345}) GameDataManager::ToMoneyLevelUnits(amount);
    }
    GameData::SetMoneyNumLevel(5);
    GameData::SetCurrentGalaxyIndex(1);
    // At level 5 one unit is 1000^5, so two billion is less than one unit and drops to 0. At level
    // 0 the amount stays as it is.
    EXPECT_EQ(GameDataManager::ToMoneyLevelUnits(2000000000), 0);
    GameData::SetMoneyNumLevel(0);
    EXPECT_EQ(GameDataManager::ToMoneyLevelUnits(2000000000), 2000000000);
}

}  // namespace
