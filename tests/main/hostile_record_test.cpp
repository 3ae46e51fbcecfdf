// Stores a player could hand-edit or damage into values the game never writes: each game
// starts, repairs the values, keeps what it replaced, and plays purchases at x1, x10 and xMax
// with no undefined behaviour (this table runs in the sanitizer build too).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <numeric>
#include <sstream>

#include "core/all_planet_data.h"
#include "core/game_data.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/headless/scenario_runner.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "scenes/game_registry.h"

namespace {

using engine::PlayerPrefs;

// Comes to 2088, the Sun's highest grade; GradeAboveTheBodysMaximum stores 2089, the first value
// past it. It has to agree with the sum of the pieces the game uses for that body, or the case no
// longer sits right at the edge.
constexpr int kSunMax = 10 + 600 + 811 + 667;

// Builds a record with the Sun as the one body of galaxy 1. Doubled braces are fmt's escape for a
// single one. The numbers are long long, so a case can pass values the game's own fields may not
// hold.
std::string Record(long long level, long long ex, long long atoms, long long grade) {
    return fmt::format(
        R"({{"level":{},"ex":{},"atomNum":{},"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{{"index":0,"Name":"Sun","grade":{},"isMaxGrade":false}}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]}})",
        level, ex, atoms, grade);
}

// One damaged store and what must be seen after playing on it. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct Hostile {
    const char* name;
    // Each line needs its closing newline, because "boot" is appended straight after.
    std::string setPrefs;     // scenario lines before boot
    std::string backupKey;    // where the replaced value must be kept ("" when nothing is out of range)
    // Compared as text whatever type the pref had: an int 5 is expected back as "5".
    std::string backupText;
    // Looked for only when backupKey is set.
    std::string logged;       // a fragment of the one line that names the repair
};

// GoogleTest finds this by its name and the argument's namespace, and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

// The text goes in unquoted and must hold no newline, which would start another scenario line.
std::string RecordPref(const std::string& text) { return "set-pref ALL_GAME_DATA string " + text + "\n"; }

// The grade is 47 below the largest 32-bit int, so a few x10 purchases added to it unrepaired
// would overflow. It stays above kHostile because both are built at start-up in order of
// definition and the table copies it.
const std::string kNearLimit = Record(1, 0, 1000000, 2147483600);

// 9223372036854775807 is the largest signed 64-bit number, so a plain increment at the script's
// first purchase would overflow.
constexpr const char* kStatsAtTheLimit =
    R"({"secondsPlayed":9223372036854775807,"atomsEarned":[0,0,0,0,0,0],"taps":9223372036854775807,)"
    R"("autoTaps":9223372036854775807,"purchases":9223372036854775807,"videosWatched":9223372036854775807,)"
    R"("bestProduction":0})";
// One level lies far above its maxLevel of 1 and the other below zero. The log check names only
// the first; the backup must hold the whole text, both included.
constexpr const char* kSatellitesOutOfRange =
    R"({"sateDataList1":[{"id":0,"name":"Satellite_Probe","unlockPlanetName":"Planet_Earth","level":2147483647,)"
    R"("maxLevel":1,"gain":2147483647,"upgradeMoney":30,"planetIndex":2,"unlock":true,"isGet":true},)"
    R"({"id":1,"name":"Satellite_Relay","unlockPlanetName":"Planet_Mars","level":-5,"maxLevel":1,"gain":20,)"
    R"("upgradeMoney":30,"planetIndex":3,"unlock":false,"isGet":false}],"sateDataList2":[],"sateDataList3":[],)"
    R"("sateDataList4":[],"sateDataList5":[],"sateDataList6":[]})";
// The same two directions for achievements: Sun is past its maxLevel of 5 with its progress at the
// int limit, Mercury is negative in level, target and progress.
constexpr const char* kAchievementsOutOfRange =
    R"({"keys":["Sun","Mercury"],"values":[{"id":101,"name":"Sun","produce":"diamond","maxLevel":5,)"
    R"("level":2147483647,"levelAddTarget":2,"targetNumber":1,"progressNumber":2147483647,"rewardType":1,)"
    R"("rewardNumber":15,"isGet":false,"isMaxLevel":false},{"id":102,"name":"Mercury","produce":"diamond",)"
    R"("maxLevel":5,"level":-5,"levelAddTarget":2,"targetNumber":-9,"progressNumber":-3,"rewardType":1,)"
    R"("rewardNumber":10,"isGet":false,"isMaxLevel":false}]})";

// Rows with an empty backupKey hold extreme but valid values: they must simply play through. In
// AutoTapTimeAtTheLimit two prefs are damaged, and the backup is checked for one and the log line
// for the other.
const Hostile kHostile[] = {
    {"GradeNearTheLimit", RecordPref(kNearLimit), "ALL_GAME_DATA_CORRUPT_BACKUP", kNearLimit, "planetList1[0].grade"},
    {"GradeAboveTheBodysMaximum", RecordPref(Record(1, 0, 1000000, kSunMax + 1)), "ALL_GAME_DATA_CORRUPT_BACKUP",
     Record(1, 0, 1000000, kSunMax + 1), "planetList1[0].grade"},
    {"NegativeGrade", RecordPref(Record(1, 0, 1000, -50)), "ALL_GAME_DATA_CORRUPT_BACKUP", Record(1, 0, 1000, -50),
     "planetList1[0].grade"},
    {"NegativeAtoms", RecordPref(Record(1, 0, -100, 5)), "ALL_GAME_DATA_CORRUPT_BACKUP", Record(1, 0, -100, 5), "atomNum"},
    {"ExperienceAtTheLimit", RecordPref(Record(1, 2147483647, 1000, 5)), "", "", ""},
    {"NegativeExperience", RecordPref(Record(1, -7, 1000, 5)), "ALL_GAME_DATA_CORRUPT_BACKUP", Record(1, -7, 1000, 5), "ex"},
    {"LevelAtTheLimit", RecordPref(Record(2147483647, 0, 1000, 5)), "ALL_GAME_DATA_CORRUPT_BACKUP",
     Record(2147483647, 0, 1000, 5), "level"},
    {"MoneyLevelNearTheLimit", "set-pref MONEY_NUM_LEVEL int 2147483600\n", "MONEY_NUM_LEVEL_CORRUPT_BACKUP",
     "2147483600", "MONEY_NUM_LEVEL"},
    {"NegativeMoneyLevel", "set-pref MONEY_NUM_LEVEL int -3\n", "MONEY_NUM_LEVEL_CORRUPT_BACKUP", "-3", "MONEY_NUM_LEVEL"},
    {"GalaxyZero", "set-pref CURRENT_GALAXY_INDEX int 0\n", "CURRENT_GALAXY_INDEX_CORRUPT_BACKUP", "0",
     "CURRENT_GALAXY_INDEX"},
    {"GalaxySeven", "set-pref CURRENT_GALAXY_INDEX int 7\n", "CURRENT_GALAXY_INDEX_CORRUPT_BACKUP", "7",
     "CURRENT_GALAXY_INDEX"},
    {"GalaxyAtTheLimit", "set-pref CURRENT_GALAXY_INDEX int 2147483647\n", "CURRENT_GALAXY_INDEX_CORRUPT_BACKUP",
     "2147483647", "CURRENT_GALAXY_INDEX"},
    {"RecordStoredAsAnInt", "set-pref ALL_GAME_DATA int 5\n", "ALL_GAME_DATA_CORRUPT_BACKUP", "5", "not stored as text"},
    {"RecordStoredAsAFloat", "set-pref ALL_GAME_DATA float 2.5\n", "ALL_GAME_DATA_CORRUPT_BACKUP", "2.5",
     "not stored as text"},
    // The wheel's red dot reads its date at every start of the game scene.
    {"FreeSpinYearAtTheIntLimit", "set-pref GIFT_NEXT_FREE_TIME string -2147483648-01-01 00:00:00\n",
     "GIFT_NEXT_FREE_TIME_CORRUPT_BACKUP", "-2147483648-01-01 00:00:00", "GIFT_NEXT_FREE_TIME"},
    {"FreeSpinMonthPastTheIntLimit", "set-pref GIFT_NEXT_FREE_TIME string 2026-99999999999-01 00:00:00\n",
     "GIFT_NEXT_FREE_TIME_CORRUPT_BACKUP", "2026-99999999999-01 00:00:00", "GIFT_NEXT_FREE_TIME"},
    {"CheckInDateOutOfRange", "set-pref PREF_LAST_LOGIN_DATE string 2026-13-45\n", "PREF_LAST_LOGIN_DATE_CORRUPT_BACKUP",
     "2026-13-45", "PREF_LAST_LOGIN_DATE"},
    {"CheckInCountAtTheLimit", "set-pref PREF_KEEP_LOGIN_DAYS int 2147483647\n", "PREF_KEEP_LOGIN_DAYS_CORRUPT_BACKUP",
     "2147483647", "PREF_KEEP_LOGIN_DAYS"},
    {"AutoTapTimeAtTheLimit", "set-pref PREFS_AUTO_TIME int 2147483647\nset-pref BUFF_AUTO_LEFT_TIME int 2147483647\n",
     "PREFS_AUTO_TIME_CORRUPT_BACKUP", "2147483647", "BUFF_AUTO_LEFT_TIME"},
    {"DeviceIdOfAnotherShape", "set-pref PREF_ANALYTICS_DEVICE_ID string ../../etc/passwd\n",
     "PREF_ANALYTICS_DEVICE_ID_CORRUPT_BACKUP", "../../etc/passwd", "PREF_ANALYTICS_DEVICE_ID"},
    // Counters at the top of their range stay there as play adds to them.
    {"StatisticsAtTheLimit", "set-pref PREF_PLAY_STATS string " + std::string(kStatsAtTheLimit) + "\n", "", "", ""},
    {"SatelliteLevelsOutOfRange", "set-pref PREF_SATELLITE_DATA_3 string " + std::string(kSatellitesOutOfRange) + "\n",
     "PREF_SATELLITE_DATA_3_CORRUPT_BACKUP", kSatellitesOutOfRange, "sateDataList1[0].level"},
    {"AchievementLevelsOutOfRange", "set-pref GALAXY1 string " + std::string(kAchievementsOutOfRange) + "\n",
     "GALAXY1_CORRUPT_BACKUP", kAchievementsOutOfRange, "Sun.level"},
};

class HostileRecordTest : public testing::TestWithParam<Hostile> {
protected:
    // GoogleTest builds a new fixture for each row, so every case starts from an empty store in
    // memory and sees nothing an earlier one left.
    HostileRecordTest() { PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>()); }
    // Detaches the store, so that later tests in the same program don't run on this row's values.
    ~HostileRecordTest() override { PlayerPrefs::SetBackend(nullptr); }
};

TEST_P(HostileRecordTest, IsRepairedKeptAndPlayedOn) {
    // The runner is given the app, and the app the world and backend, so they are declared in this
    // order and destroyed in reverse.
    engine::World world;
    RegisterGame(world);
    engine::HeadlessBackend backend;
    engine::Application app(world, backend);
    engine::ScenarioRunner runner(app, backend.step());
    // The row's prefs are set before boot, so the start itself meets the damaged values. The
    // clicks then buy twice at x1, once at x10 after the first press of X10Btn, and once at xMax
    // after the second.
    std::istringstream script("set-pref PREF_IS_FIRST_PLAY int 1\n" + GetParam().setPrefs + R"(boot
wait 1.5
expect-scene MyGame
alias face Canvas/BottomContainer/Face
click face/ShopList/Content/Item_0
click face/ShopList/Content/Item_0
click face/X10Btn
click face/ShopList/Content/Item_0
click face/X10Btn
click face/ShopList/Content/Item_0
wait 2
quit
)");
    // Has to exist before the run, since the repair is logged while the script plays.
    engine::LogCapture log;
    const auto result = runner.Run(script, GetParam().name);
    ASSERT_TRUE(result.passed) << result.message;

    if (!GetParam().backupKey.empty()) {
        // Read after the purchases and the quit, so it also shows that later saves left the kept
        // value alone.
        EXPECT_EQ(PlayerPrefs::GetString(GetParam().backupKey), GetParam().backupText);
        EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().logged;
    }
    // From here on the checks apply to every row, whichever value it damaged: no repair may leave
    // another one out of range.
    const int galaxy = GameData::GetCurrentGalaxyIndex();
    EXPECT_GE(galaxy, 1);
    EXPECT_LE(galaxy, 6);
    EXPECT_GE(GameData::GetMoneyNumLevel(), 0);
    EXPECT_LE(GameData::GetMoneyNumLevel(), 5);
    AllPlanetData record;
    // Parses the record as it was saved, not the game's live state. Rows that set no record come
    // here too, so play must have written one.
    ASSERT_TRUE(engine::FromJson(PlayerPrefs::GetString("ALL_GAME_DATA"), record));
    EXPECT_GE(record.atomNum, 0);
    EXPECT_GE(record.ex, 0);
    EXPECT_LT(record.level, GameData::LevelMax);
    const auto* list = record.PlanetList(galaxy);
    // The pointer is tested before it is used, and an empty list fails as well, or the loop below
    // would pass without checking a grade.
    ASSERT_TRUE(list && !list->empty());
    for (size_t i = 0; i < list->size(); ++i) {
        const auto pieces = GameData::PiecesOf(galaxy, static_cast<int>(i));
        EXPECT_GE((*list)[i].grade, 0);
        // A body's highest grade is the sum of its pieces, for the Sun 10 + 600 + 811 + 667 =
        // 2088.
        EXPECT_LE((*list)[i].grade, std::accumulate(pieces.begin(), pieces.end(), 0));
    }
}

// Names each test after its row, as in
// Stores/HostileRecordTest.IsRepairedKeptAndPlayedOn/GalaxyZero, so a single case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Stores, HostileRecordTest, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<Hostile>& hostile) { return std::string(hostile.param.name); });

}  // namespace
