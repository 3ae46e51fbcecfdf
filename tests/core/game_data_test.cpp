/*
 * Checks how GameData keeps progress in PlayerPrefs: the galaxy record and the single-planet
 * record as JSON text, and the counters and unlock flags as integers under their own keys. Many
 * tests act through GameData and then look at the raw keys, or the reverse, so key names and text
 * layout are fixed along with behaviour. Reading a missing or unreadable record also writes a
 * fresh one, which is why several tests call GetAllGameData first just to create it. Later tests
 * cover the two resets, a kill during a restart, and the conversion of atoms on entering a later
 * galaxy.
 */
#include "core/game_data.h"

#include <string>
#include <vector>

#include "core/constants.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/prefs_fixture.h"

using engine::PlayerPrefs;

namespace {

// Compared character for character, so field order, the lack of spaces and the empty lists all
// count. It holds for galaxy 1 at reset level 1; another galaxy puts the star in a different list.
constexpr const char* kFreshRecord =
    R"({"level":1,"ex":0,"atomNum":100,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun",)"
    R"("grade":1,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],)"
    R"("planetList6":[]})";

using GameDataRecordTest = FreshPrefsTest;

TEST_F(GameDataRecordTest, FirstReadStoresAndReturnsTheFreshRecord) {
    // The capture has to exist before the read, because the read itself logs the creation of the
    // record and of body 0.
    engine::LogCapture log;
    const AllPlanetData data = GameData::GetAllGameData();
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA"), kFreshRecord);
    EXPECT_EQ(engine::ToJson(data), kFreshRecord);
    EXPECT_TRUE(log.Contains("GetAllGameData: "));
    EXPECT_TRUE(log.Contains("AddNewPlanet 0"));
}

TEST_F(GameDataRecordTest, EveryReadIsASeparateEqualCopy) {
    AllPlanetData first = GameData::GetAllGameData();
    const AllPlanetData second = GameData::GetAllGameData();
    EXPECT_EQ(first, second);
    // Changes a number and a list without saving, so a copy that shared either with later reads
    // would show up.
    first.atomNum = 5;
    first.planetList1.clear();
    EXPECT_EQ(GameData::GetAllGameData(), second);
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA"), kFreshRecord);
}

TEST_F(GameDataRecordTest, TheFirstRecordOfALaterGalaxyHoldsItsStar) {
    // Galaxy 3 and reset level 4 differ on purpose: the galaxy picks the list that gets the star,
    // while the reset level becomes galaxyLevel.
    GameData::SetCurrentGalaxyIndex(3);
    PlayerPrefs::SetInt("GALAXY_RESET_LEVEL", 4);
    const AllPlanetData data = GameData::GetAllGameData();
    EXPECT_EQ(data.galaxyLevel, 4);
    EXPECT_TRUE(data.planetList1.empty());
    ASSERT_EQ(data.planetList3.size(), 1u);
    EXPECT_EQ(data.planetList3[0], (PlanetData{0, "Sun", 1, false}));
}

TEST_F(GameDataRecordTest, NewBodiesJoinTheCurrentGalaxysList) {
    // This read creates the record with body 0, so the two bodies added next make a list of three.
    GameData::GetAllGameData();
    GameData::AddNewPlanet(1);
    GameData::AddNewPlanet(2);
    const auto list = GameData::CurrentPlanetList();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[1], (PlanetData{1, "Mercury", 1, false}));
    EXPECT_EQ((*list)[2], (PlanetData{2, "Venus", 1, false}));
}

TEST_F(GameDataRecordTest, AGalaxyOutsideOneToSixHasNoList) {
    GameData::GetAllGameData();
    GameData::SetCurrentGalaxyIndex(7);
    // With no list for galaxy 7 the call leaves the stored text as it was. CurrentPlanetList
    // returns an optional, so "no such list" stays distinct from a list without bodies.
    GameData::AddNewPlanet(1);
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA"), kFreshRecord);
    EXPECT_FALSE(GameData::CurrentPlanetList().has_value());
    GameData::SetCurrentGalaxyIndex(0);
    EXPECT_FALSE(GameData::CurrentPlanetList().has_value());
}

TEST_F(GameDataRecordTest, FieldsTheTextLacksKeepTheirDefaults) {
    // A partial record is readable and is not replaced by a fresh one: atomNum comes back as 0,
    // not the 100 a new game starts with, and planetList1 has no star.
    GameData::SaveAllGameData(R"({"level":7,"planetList2":[{"index":0,"grade":12}]})");
    const AllPlanetData data = GameData::GetAllGameData();
    EXPECT_EQ(data.level, 7);
    EXPECT_EQ(data.ex, 0);
    EXPECT_EQ(data.atomNum, 0);
    EXPECT_TRUE(data.planetList1.empty());
    ASSERT_EQ(data.planetList2.size(), 1u);
    EXPECT_EQ(data.planetList2[0], (PlanetData{0, "", 12, false}));
}

TEST_F(GameDataRecordTest, SavingTheRecordStoresItsCompactText) {
    AllPlanetData data = GameData::GetAllGameData();
    data.atomNum = 2147483646;
    data.planetList1[0].isMaxGrade = true;
    GameData::SaveDataWhenLeave(data);
    const std::string stored = PlayerPrefs::GetString("ALL_GAME_DATA");
    EXPECT_NE(stored.find(R"("atomNum":2147483646)"), std::string::npos);
    EXPECT_NE(stored.find(R"("isMaxGrade":true)"), std::string::npos);
    EXPECT_EQ(GameData::GetAllGameData(), data);
}

// Unreadable text would stop the game scene at every start: it is kept aside for recovery
// and play goes on with a fresh record.
class CorruptRecordTest : public FreshPrefsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CorruptRecordTest, IsKeptUnderTheBackupKeyAndReplacedByAFreshRecord) {
    const std::string bad = GetParam();
    // The text is stored unchecked; the damage is only found by the read below. The capture starts
    // after this line, so the error it sees comes from that read.
    GameData::SaveAllGameData(bad);
    engine::LogCapture log;
    const AllPlanetData data = GameData::GetAllGameData();
    EXPECT_EQ(engine::ToJson(data), kFreshRecord);
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA"), kFreshRecord);
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP"), bad);
    ASSERT_TRUE(log.Contains("ALL_GAME_DATA_CORRUPT_BACKUP"));
    bool loggedAsError = false;
    // One line at error level is enough here; the message naming the backup key is matched
    // separately above.
    for (const auto& line : log.lines()) loggedAsError |= line.level == engine::LogLevel::Error;
    EXPECT_TRUE(loggedAsError);
}

// The texts fail in different ways: cut off midway, not JSON at all, an array where an object
// belongs, a string for a number, and a grade too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, CorruptRecordTest,
                         ::testing::Values(R"({"level":1,"ex":)", "not json", "[]", R"({"atomNum":"lots"})",
                                           R"({"planetList1":[{"index":0,"grade":99999999999}]})"));

TEST_F(GameDataRecordTest, AddingABodyToAnUnreadableRecordStartsAFreshOne) {
    GameData::SaveAllGameData("{broken");
    // The fresh record already brings body 0, and the expected text has a single Sun, so asking
    // for body 0 here must not add a second one.
    GameData::AddNewPlanet(0);
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA"), kFreshRecord);
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA_CORRUPT_BACKUP"), "{broken");
}

TEST_F(GameDataRecordTest, SinglePlanetModeStartsFromItsDefaultRecord) {
    constexpr const char* kDefault =
        R"({"id":10001,"type":1,"name":"XYZ-123","canRename":0,"moneyNum":200,"grades":[0,0,0,0],)"
        R"("maxGrades":[300,300,300,300],"spritePath":"Sprites/SP1"})";
    const SinglePlanetEntity entity = GameData::GetSinglePlanetData();
    EXPECT_EQ(PlayerPrefs::GetString("CURRENT_SINGLE_PLANET_DATA"), kDefault);
    EXPECT_EQ(engine::ToJson(entity), kDefault);

    SinglePlanetEntity changed = entity;
    changed.grades = {1, 2, 3, 4};
    changed.moneyNum = 5;
    GameData::SaveSPData(changed);
    EXPECT_EQ(GameData::GetSinglePlanetData(), changed);

    // Written straight to the key because SaveSPData takes an entity and so cannot store broken
    // text. The backup goes under this record's own key name plus a suffix, apart from the galaxy
    // record's backup.
    PlayerPrefs::SetString("CURRENT_SINGLE_PLANET_DATA", "{oops");
    EXPECT_EQ(GameData::GetSinglePlanetData(), SinglePlanetEntity::Default());
    EXPECT_EQ(PlayerPrefs::GetString("CURRENT_SINGLE_PLANET_DATA_CORRUPT_BACKUP"), "{oops");
    EXPECT_EQ(PlayerPrefs::GetString("CURRENT_SINGLE_PLANET_DATA"), kDefault);
}

using GameDataKeysTest = FreshPrefsTest;

TEST_F(GameDataKeysTest, DefaultsOfAFreshInstall) {
    // Galaxies and reset levels count from 1, money levels from 0.
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 1);
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 0);
    EXPECT_EQ(GameData::GetGalaxyResetLevel(), 1);
    for (int galaxy = 1; galaxy <= 6; ++galaxy) EXPECT_FALSE(GameData::IsGalaxyLastPlanetUnlocked(galaxy));
}

TEST_F(GameDataKeysTest, LastPlanetUnlockIsKeptPerGalaxyUnderItsFormattedKey) {
    EXPECT_EQ(GameData::GalaxyLastPlanetLockedKey(2), "2_GALAXY_LAST_PLANET_LOCKED");
    PlayerPrefs::SetInt("2_GALAXY_LAST_PLANET_LOCKED", 1);
    EXPECT_TRUE(GameData::IsGalaxyLastPlanetUnlocked(2));
    EXPECT_FALSE(GameData::IsGalaxyLastPlanetUnlocked(3));
    // Despite the key's name, 1 means unlocked. Only that value counts: 2 is not zero, yet it
    // reads as still locked.
    PlayerPrefs::SetInt("2_GALAXY_LAST_PLANET_LOCKED", 2);
    EXPECT_FALSE(GameData::IsGalaxyLastPlanetUnlocked(2));

    GameData::UnlockedGalaxyLastPlanet(5);
    EXPECT_EQ(PlayerPrefs::GetInt("5_GALAXY_LAST_PLANET_LOCKED", 0), 1);
    GameData::ClearUnlockedGalaxyData();
    for (int galaxy = 1; galaxy <= 6; ++galaxy) {
        // Clearing writes a value for all six galaxies instead of deleting keys, so even galaxies
        // that were never unlocked have a key afterwards.
        EXPECT_TRUE(PlayerPrefs::HasKey(GameData::GalaxyLastPlanetLockedKey(galaxy)));
        EXPECT_FALSE(GameData::IsGalaxyLastPlanetUnlocked(galaxy));
    }
}

TEST_F(GameDataKeysTest, ResetLevelCountsRuns) {
    GameData::AddGalaxyResetLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("GALAXY_RESET_LEVEL", 0), 2);
}

using GameDataResetTest = FreshPrefsTest;

TEST_F(GameDataResetTest, BlackHoleRestartStartsANewRunInGalaxyOne) {
    // Everything the restart should change starts away from its default, so a value left untouched
    // would be noticed. The 77 diamonds are the exception: they must survive.
    GameData::SetCurrentGalaxyIndex(4);
    GameData::SetMoneyNumLevel(3);
    Constants::SetDiamondCount(77);
    AllPlanetData played = GameData::GetAllGameData();
    played.atomNum = 999;
    GameData::SaveDataWhenLeave(played);

    engine::LogCapture log;
    GameData::ResetAllData();
    // A missing key would return the fallback "x", so this also shows that the key itself stays in
    // the store.
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA", "x"), "");
    EXPECT_EQ(GameData::GetGalaxyResetLevel(), 2);
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 0);
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 1);
    EXPECT_EQ(Constants::GetDiamondCount(), 77);
    EXPECT_TRUE(log.Contains("GalaxyResetLevel: 2"));

    // This read builds the new run's record from the keys just reset: galaxyLevel takes the raised
    // reset level 2, and the star lands in planetList1 because the galaxy is 1 again.
    const AllPlanetData next = GameData::GetAllGameData();
    EXPECT_EQ(next.galaxyLevel, 2);
    EXPECT_EQ(next.atomNum, 100);
    ASSERT_EQ(next.planetList1.size(), 1u);
    EXPECT_EQ(next.planetList1[0], (PlanetData{0, "Sun", 1, false}));
    EXPECT_TRUE(next.planetList4.empty());
}

// A store that keeps what a save made durable apart from what is only written, and notes at
// every write what a kill at that moment would leave on disk.
class KillableStore : public engine::MemoryPrefs {
public:
    void Set(std::string_view key, engine::PrefValue value) override {
        // Takes the durable entries, not the current ones, since unsaved writes would be lost.
        // Three writes before one save record the old state three times; a save between them would
        // make the next write record a half-changed state.
        leftByAKill.push_back(durable);
        MemoryPrefs::Set(key, std::move(value));
    }
    bool Save() override {
        durable = All();
        return true;
    }
    engine::PrefEntries durable;
    std::vector<engine::PrefEntries> leftByAKill;
};

TEST(BlackHoleRestartTest, AKillOnTheWayLeavesTheOldJourneyOrTheNewOneNeverAMix) {
    auto store = std::make_shared<KillableStore>();
    PlayerPrefs::SetBackend(store);
    GameData::SetCurrentGalaxyIndex(4);
    GameData::SetMoneyNumLevel(3);
    GameData::GetAllGameData();
    // Makes the finished setup durable, so that it can serve as the old journey. The snapshots
    // noted during setup show earlier states and are dropped below, or they would match neither
    // journey.
    store->Save();
    const engine::PrefEntries oldJourney = store->durable;
    store->leftByAKill.clear();

    GameData::ResetAllData();
    const engine::PrefEntries newJourney = store->All();
    const engine::PrefEntries saved = store->durable;
    // Detaches the store before the checks, since a failing ASSERT returns from the test at once
    // and would leave it installed for later tests.
    PlayerPrefs::SetBackend(nullptr);

    // Guards the loop below: if both journeys were equal, or no write had been noted, it would
    // pass without proving anything.
    EXPECT_NE(oldJourney, newJourney);
    EXPECT_EQ(saved, newJourney);
    ASSERT_FALSE(store->leftByAKill.empty());
    for (const engine::PrefEntries& left : store->leftByAKill) EXPECT_TRUE(left == oldJourney || left == newJourney);
}

TEST_F(GameDataResetTest, DeveloperResetKeepsTheGalaxyAndRefillsDiamonds) {
    GameData::SetCurrentGalaxyIndex(3);
    GameData::SetMoneyNumLevel(5);
    PlayerPrefs::SetInt("GALAXY_RESET_LEVEL", 6);
    Constants::SetDiamondCount(2);
    PlayerPrefs::SetInt("BUFF_BOOST_LEFT_TIME", 40);
    PlayerPrefs::SetInt("BUFF_AUTO_LEFT_TIME", 50);
    PlayerPrefs::SetInt("PREFS_AUTO_TIME", 200);
    GameData::UnlockedGalaxyLastPlanet(3);
    GameData::GetAllGameData();

    GameData::ClearData();
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA", "x"), "");
    EXPECT_EQ(GameData::GetGalaxyResetLevel(), 1);
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 3);
    // The level drops from 5 to 2, one below the galaxy that was kept, the same level that
    // entering galaxy 3 gives a new game.
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 2);
    EXPECT_EQ(Constants::GetDiamondCount(), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("BUFF_BOOST_LEFT_TIME", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BUFF_AUTO_LEFT_TIME", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PREFS_AUTO_TIME", -1), 90);
    EXPECT_FALSE(GameData::IsGalaxyLastPlanetUnlocked(3));
}

using MoneyLevelStepTest = FreshPrefsTest;

TEST_F(MoneyLevelStepTest, EnteringALaterGalaxyConvertsTheAtomsOnce) {
    AllPlanetData data;
    data.atomNum = 12345;
    data.atomNumLevel = 1;
    // Galaxy 4 needs money level 3, so the stored level jumps from 0 to 3, but the atoms are
    // divided by 1000 once: 12345 becomes 12, and atomNumLevel rises by one. The record passed in
    // is changed in place.
    EXPECT_TRUE(GameData::ApplyMoneyLevelStep(data, 4));  // a gap of three levels still divides once
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 3);
    EXPECT_EQ(data.atomNum, 12);
    EXPECT_EQ(data.atomNumLevel, 2);
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 1);  // the caller moves the galaxy
}

TEST_F(MoneyLevelStepTest, LessThanAThousandAtomsLeavesNone) {
    AllPlanetData data;
    data.atomNum = 999;
    EXPECT_TRUE(GameData::ApplyMoneyLevelStep(data, 2));
    EXPECT_EQ(data.atomNum, 0);
}

TEST_F(MoneyLevelStepTest, AGalaxyAtOrBelowTheMoneyLevelChangesNothing) {
    GameData::SetMoneyNumLevel(2);
    AllPlanetData data;
    data.atomNum = 5000;
    data.atomNumLevel = 3;
    // Galaxy 3 corresponds to level 2, exactly the stored one, so this is the boundary where no
    // step happens; galaxy 1 lies below it.
    EXPECT_FALSE(GameData::ApplyMoneyLevelStep(data, 3));
    EXPECT_FALSE(GameData::ApplyMoneyLevelStep(data, 1));
    EXPECT_EQ(data.atomNum, 5000);
    EXPECT_EQ(data.atomNumLevel, 3);
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 2);
}

TEST_F(MoneyLevelStepTest, EnteringFromTheMapStepsTheStoredRecordAndMovesTheGalaxy) {
    AllPlanetData data = GameData::GetAllGameData();
    data.atomNum = 12345;
    // EnterGalaxy is given only the galaxy and steps the stored record, so the edited copy has to
    // be saved first.
    GameData::SaveDataWhenLeave(data);
    engine::LogCapture log;

    GameData::EnterGalaxy(3);
    EXPECT_TRUE(log.Contains("SetMoneyNumLevel: 2"));
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 3);
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 2);
    const AllPlanetData stepped = GameData::GetAllGameData();
    EXPECT_EQ(stepped.atomNum, 12);
    EXPECT_EQ(stepped.atomNumLevel, 2);

    // Galaxy 1 would need only level 0, but the money level does not go back down; the 12 atoms
    // stay counted in the larger unit.
    GameData::EnterGalaxy(1);  // going back converts nothing
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 1);
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 2);
    EXPECT_EQ(GameData::GetAllGameData().atomNum, 12);
}

}  // namespace
