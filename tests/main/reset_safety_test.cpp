// The black-hole restart against a killed process: whenever the kill lands, the store holds
// the whole old journey or the whole new one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <variant>

#include "tests/engine/prefs/temp_dir.h"
#include "tests/main/orrery_process.h"
#include "tests/main/store_on_disk.h"

namespace {

// Galaxy 3 built to 90 % (the black hole open); watches the video, closes it, then stays on.
constexpr const char* kWatchTheBlackHole = R"(set-pref PREF_IS_FIRST_PLAY int 1
set-pref PREF_DEMO_VIDEOS string on
set-pref CURRENT_GALAXY_INDEX int 3
set-pref MONEY_NUM_LEVEL int 2
set-pref ALL_GAME_DATA string %RECORD%
boot MyGalaxy
wait 2
click Canvas/GalaxyView/SystemBox/BlackHoleBtn
wait 0.5
click Canvas/GalaxyView/HoleAdsView/Panel/Face/AdsBtn
wait 5.5
print closing
click DemoVideoOverlay/CloseBtn
wait 3600
wait 3600
)";

// Returns `absent` both when the key is missing and when it holds something other than an int, so
// each caller picks a default that lands on the right side of its check.
int StoredInt(const std::filesystem::path& store, const char* key, int absent) {
    const auto value = orrery_test::StoredValue(store, key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : absent;
}

TEST(ResetSafetyTest, AKillAroundTheRestartLeavesTheOldJourneyOrTheNewOneNeverAMix) {
    engine::testing::TempDir folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path store = data / "prefs.sqlite3";
    const std::filesystem::path script = folder.path() / "black_hole.scn";
    std::string text = kWatchTheBlackHole;
    // The 8 characters of `%RECORD%` give way to a record kept on one line, as the script has one
    // command per line. Its first three planet lists hold nine bodies each; the nine in
    // `planetList3` are what later tells the old journey apart.
    text.replace(text.find("%RECORD%"), 8, R"({"level":3,"ex":0,"atomNum":4242,"atomNumLevel":3,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":10,"isMaxGrade":false},{"index":1,"Name":"Mercury","grade":10,"isMaxGrade":false},{"index":2,"Name":"Venus","grade":10,"isMaxGrade":false},{"index":3,"Name":"Earth","grade":10,"isMaxGrade":false},{"index":4,"Name":"Mars","grade":10,"isMaxGrade":false},{"index":5,"Name":"Jupiter","grade":10,"isMaxGrade":false},{"index":6,"Name":"Saturn","grade":10,"isMaxGrade":false},{"index":7,"Name":"Uranus","grade":10,"isMaxGrade":false},{"index":8,"Name":"Neptune","grade":10,"isMaxGrade":false}],"planetList2":[{"index":0,"Name":"Sun","grade":10,"isMaxGrade":false},{"index":1,"Name":"Mercury","grade":10,"isMaxGrade":false},{"index":2,"Name":"Venus","grade":10,"isMaxGrade":false},{"index":3,"Name":"Earth","grade":10,"isMaxGrade":false},{"index":4,"Name":"Mars","grade":10,"isMaxGrade":false},{"index":5,"Name":"Jupiter","grade":10,"isMaxGrade":false},{"index":6,"Name":"Saturn","grade":10,"isMaxGrade":false},{"index":7,"Name":"Uranus","grade":10,"isMaxGrade":false},{"index":8,"Name":"Neptune","grade":10,"isMaxGrade":false}],"planetList3":[{"index":0,"Name":"Sun","grade":10,"isMaxGrade":false},{"index":1,"Name":"Mercury","grade":10,"isMaxGrade":false},{"index":2,"Name":"Venus","grade":10,"isMaxGrade":false},{"index":3,"Name":"Earth","grade":10,"isMaxGrade":false},{"index":4,"Name":"Mars","grade":10,"isMaxGrade":false},{"index":5,"Name":"Jupiter","grade":10,"isMaxGrade":false},{"index":6,"Name":"Saturn","grade":10,"isMaxGrade":false},{"index":7,"Name":"Uranus","grade":10,"isMaxGrade":false},{"index":8,"Name":"Neptune","grade":10,"isMaxGrade":false}],"planetList4":[],"planetList5":[],"planetList6":[]})");
    std::ofstream(script) << text;
    // Milliseconds from the `closing` line, which the script prints just before it clicks the
    // close button, so the kills are spread from before or around that click to half a second
    // later.
    for (int delay : {0, 1, 3, 10, 30, 100, 500}) {
        // The script sets no GALAXY_RESET_LEVEL, so a store kept from the round before could bring
        // its level 2 along and pass for a finished restart.
        std::filesystem::remove_all(data);
        orrery_test::OrreryProcess game({"--headless", "--data-dir", data.string(), "--script", script.string()});
        ASSERT_TRUE(game.WaitForLine("closing")) << game.Errors();
        usleep(static_cast<useconds_t>(delay) * 1000);
        game.Signal(SIGKILL);
        // Returns only once the child is gone, so nothing else is writing the store when the
        // checks below open it.
        game.Wait();
        ASSERT_EQ(orrery_test::IntegrityCheck(store), "ok") << delay;
        // A store without this key counts as level 1, the journey before any restart.
        const int resetLevel = StoredInt(store, "GALAXY_RESET_LEVEL", 1);
        const auto record = orrery_test::StoredRecord(store);
        // A missing or unreadable record and one whose third list isn't filled both count as not
        // old.
        const bool oldRecord = record && record->planetList3.size() == 9;
        // The reset level alone picks the side, and the other three values must then agree with
        // it. With level 1, a missing galaxy index reads as 1 and fails against 3, so a
        // half-cleared store is caught.
        if (resetLevel == 1) {
            EXPECT_EQ(StoredInt(store, "CURRENT_GALAXY_INDEX", 1), 3) << delay;
            EXPECT_EQ(StoredInt(store, "MONEY_NUM_LEVEL", 0), 2) << delay;
            EXPECT_TRUE(oldRecord) << delay;
        } else {
            // Exactly one restart: 1 became 2. Here the defaults equal the expected values, so a
            // key that was deleted passes as well as one written back to its start value.
            EXPECT_EQ(resetLevel, 2) << delay;
            EXPECT_EQ(StoredInt(store, "CURRENT_GALAXY_INDEX", 1), 1) << delay;
            EXPECT_EQ(StoredInt(store, "MONEY_NUM_LEVEL", 0), 0) << delay;
            EXPECT_FALSE(oldRecord) << delay;
        }
    }
}

}  // namespace
