/*
 * Checks how play statistics are stored, loaded and repaired. Load reads one record from the
 * preferences: what cannot be read moves to a numbered backup key and default values take over,
 * while a readable record with bad values is corrected and its original text kept. The same record
 * is also checked before an import, and a video watched outside the game scene is counted directly
 * in the store.
 */
#include "core/play_stats.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_data_manager.h"
#include "core/record_repair.h"
#include "engine/json/json_record.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "tests/core/prefs_fixture.h"

namespace {

using engine::PlayerPrefs;

class PlayStatsTest : public FreshPrefsTest {};

TEST_F(PlayStatsTest, AFreshStoreHasNoStatisticsAndAStoredRecordReadsBack) {
    EXPECT_EQ(PlayStats::Load(), PlayStats{});
    PlayStats stats;
    stats.secondsPlayed = 3725;
    stats.taps = 12;
    stats.purchases = 3;
    stats.videosWatched = 2;
    // SingleAtoms(5, 1) is 5 x 1000 = 5000 atoms, the total read back below for 2. Asking for 7,
    // beyond the six slots, gives 0 rather than failing.
    stats.EarnAtoms(2, PlayStats::SingleAtoms(5, 1));
    stats.NoteProduction(40.0);
    stats.Store();
    EXPECT_EQ(PlayStats::Load(), stats);
    EXPECT_DOUBLE_EQ(PlayStats::Load().AtomsEarnedIn(2), 5000.0);
    EXPECT_DOUBLE_EQ(PlayStats::Load().AtomsEarnedIn(7), 0.0);
}

TEST_F(PlayStatsTest, UnreadableTextIsKeptUnderItsBackupKeyAndAFreshRecordStarts) {
    const std::string broken = R"({"secondsPlayed":12,"taps":)";
    PlayerPrefs::SetString(PlayStats::PREF_PLAY_STATS, broken);
    EXPECT_EQ(PlayStats::Load(), PlayStats{});
    EXPECT_EQ(PlayerPrefs::GetString(record_repair::BackupKey(PlayStats::PREF_PLAY_STATS, 1)), broken);
    EXPECT_EQ(PlayerPrefs::GetString(PlayStats::PREF_PLAY_STATS), "");
    // Stored as a number, it is set aside the same way.
    PlayerPrefs::SetInt(PlayStats::PREF_PLAY_STATS, 4);
    EXPECT_EQ(PlayStats::Load(), PlayStats{});
    // The newest backup takes number 1 and moves the earlier one to number 2.
    EXPECT_EQ(PlayerPrefs::GetString(record_repair::BackupKey(PlayStats::PREF_PLAY_STATS, 1)), "4");
    EXPECT_EQ(PlayerPrefs::GetString(record_repair::BackupKey(PlayStats::PREF_PLAY_STATS, 2)), broken);
}

TEST_F(PlayStatsTest, ValuesOutOfRangeAreRepairedOnLoadWithTheOriginalKept) {
    const std::string stored =
        R"({"secondsPlayed":-5,"atomsEarned":[10,-3],"taps":7,"autoTaps":-1,"purchases":2,"videosWatched":1,"bestProduction":-2})";
    PlayerPrefs::SetString(PlayStats::PREF_PLAY_STATS, stored);
    const PlayStats stats = PlayStats::Load();
    EXPECT_EQ(stats.secondsPlayed, 0);
    EXPECT_EQ(stats.taps, 7);
    EXPECT_EQ(stats.autoTaps, 0);
    // The short list is padded to six entries, and only the negative one is set to zero.
    EXPECT_EQ(stats.atomsEarned, (std::vector<double>{10.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    EXPECT_DOUBLE_EQ(stats.bestProduction, 0.0);
    EXPECT_EQ(PlayerPrefs::GetString(record_repair::BackupKey(PlayStats::PREF_PLAY_STATS, 1)), stored);
    EXPECT_EQ(PlayStats::Load(), stats);  // repaired once, stored repaired
}

TEST_F(PlayStatsTest, AnImportWithUnreadableStatisticsIsRefused) {
    // The check returns a description of the problem, so an empty string means the entries can be
    // imported.
    const engine::PrefEntries entries{{std::string(PlayStats::PREF_PLAY_STATS), std::string("{not json")}};
    EXPECT_NE(record_repair::ProblemWithRecords(entries), "");
    const engine::PrefEntries fine{{std::string(PlayStats::PREF_PLAY_STATS), engine::ToJson(PlayStats{})}};
    EXPECT_EQ(record_repair::ProblemWithRecords(fine), "");
}

// Off the game scene (the galaxy map's black hole) a video is counted straight in the store.
TEST_F(PlayStatsTest, AVideoWatchedWithoutAGalaxyCountsInTheStore) {
    engine::World world;
    GameDataManager::CountWatchedVideo(world);
    GameDataManager::CountWatchedVideo(world);
    // A total of 2 shows that the second call builds on the stored count instead of starting over.
    EXPECT_EQ(PlayStats::Load().videosWatched, 2);
}

}  // namespace
