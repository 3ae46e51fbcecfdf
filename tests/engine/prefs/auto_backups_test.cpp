/*
 * Simulated play time is fed to AutoBackups in steps, and the snapshots it leaves in a BackupStore
 * are read back to see which state of the prefs each slot caught. Snapshots are stored as export
 * text, so reading one goes through PrefsFromExport. Slots can also be filled directly with Take,
 * without any play time.
 */
#include "engine/prefs/auto_backups.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/prefs_export.h"
#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::AutoBackups;
using engine::BackupStore;
using engine::PrefEntries;

class AutoBackupsTest : public testing::Test {
protected:
    AutoBackupsTest() {
        std::string error;
        store_ = BackupStore::Open(folder_.path() / BackupStore::kFileName, error);
        EXPECT_NE(store_, nullptr) << error;
    }

    // The number the store holds in a slot's snapshot under "ROUND", or -1 without one.
    int RoundIn(const char* slot) const {
        const auto text = store_->Get(slot);
        PrefEntries entries;
        // Only the first entry is looked at, so this works while ROUND is the sole pref in the
        // store.
        if (!text || !engine::PrefsFromExport(*text, entries) || entries.empty()) return -1;
        return std::get<int>(entries[0].second);
    }

    // Declared before store_ so that the store is closed before its folder goes away.
    engine::testing::TempDir folder_;
    std::unique_ptr<BackupStore> store_;
    engine::MemoryPrefs prefs_;
};

TEST_F(AutoBackupsTest, EachSlotTakesItsSnapshotWhenItsPeriodOfPlayIsOver) {
    AutoBackups backups(*store_, prefs_);
    // Play in 10-second steps, the store's counter telling which step a snapshot saw.
    for (int round = 1; round <= 360; ++round) {
        // Set before the time advances, so a snapshot taken in step 6, at 60 seconds, already
        // holds 6.
        prefs_.Set("ROUND", round);
        backups.Advance(10.0);
        if (round == 5) {
            EXPECT_EQ(RoundIn("every-minute"), -1);
        }
        if (round == 6) {
            EXPECT_EQ(RoundIn("every-minute"), 6);
        }
        // At 400 seconds the last full minute ended at 360, step 36, and the last full five
        // minutes at 300, step 30. Twenty minutes need 1200 seconds.
        if (round == 40) {
            EXPECT_EQ(RoundIn("every-minute"), 36);
            EXPECT_EQ(RoundIn("every-5-minutes"), 30);
            EXPECT_EQ(RoundIn("every-20-minutes"), -1);
        }
    }
    // 360 steps make 3600 seconds, a multiple of all four periods, so every slot has just been
    // renewed.
    EXPECT_EQ(RoundIn("every-minute"), 360);
    EXPECT_EQ(RoundIn("every-5-minutes"), 360);
    EXPECT_EQ(RoundIn("every-20-minutes"), 360);
    EXPECT_EQ(RoundIn("every-hour"), 360);
    EXPECT_EQ(store_->List().size(), 4u);
}

TEST_F(AutoBackupsTest, ASlotKeepsOnlyItsLatestSnapshotAndSurvivesReopening) {
    std::string error;
    prefs_.Set("ROUND", 1);
    ASSERT_TRUE(AutoBackups::Take(*store_, prefs_, "before-import", error)) << error;
    prefs_.Set("ROUND", 2);
    ASSERT_TRUE(AutoBackups::Take(*store_, prefs_, "before-import", error)) << error;
    // The new store is opened before the assignment destroys the old one, so both have the file
    // open for a moment.
    store_ = BackupStore::Open(folder_.path() / BackupStore::kFileName, error);
    ASSERT_NE(store_, nullptr) << error;
    EXPECT_EQ(RoundIn("before-import"), 2);
    const auto list = store_->List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "before-import");
    EXPECT_EQ(list[0].keys, 1);
    // The time itself changes with each run, so only the length of its format is compared.
    EXPECT_EQ(list[0].takenAt.size(), std::string("2026-01-01 00:00:00").size());
    EXPECT_FALSE(store_->Get("never-taken"));
}

}  // namespace
