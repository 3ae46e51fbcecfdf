/*
 * Runs the export, import and restore commands against a real store and backup store in a
 * temporary folder, and checks that each either does its whole job or changes nothing. The fixture
 * fills and saves a small store. Tests compare full sets of entries taken before and after a
 * command, so a lost, added or altered entry shows. A successful import or restore must first
 * leave a snapshot of what it replaces, which is what makes both undoable.
 */
#include "main/store_tools.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/backup_store.h"
#include "engine/prefs/prefs_export.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::PrefEntries;

constexpr const char* kRecord =
    R"({"level":4,"ex":10,"atomNum":5000,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":40,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})";

class StoreToolsTest : public testing::Test {
protected:
    StoreToolsTest() {
        std::string error;
        prefs_ = engine::SqlitePrefs::Open(StorePathIn(data_), &error);
        EXPECT_NE(prefs_, nullptr) << error;
        backups_ = engine::BackupStore::Open(data_ / engine::BackupStore::kFileName, error);
        EXPECT_NE(backups_, nullptr) << error;
        prefs_->Set("ALL_GAME_DATA", std::string(kRecord));
        prefs_->Set("DIAMOND_COUNT", 300);
        prefs_->Set("MUSIC_VOLUME", 0.5f);
        // ExportStore is given only the folder, not this open object, so the entries have to be
        // saved before a test exports them.
        prefs_->Save();
    }

    void Write(const char* name, const std::string& text) const { std::ofstream(folder_.path() / name) << text; }
    std::filesystem::path File(const char* name) const { return folder_.path() / name; }
    PrefEntries BackupEntries(const std::string& name) const {
        PrefEntries entries;
        // A backup that does not exist gives an empty set, which fails the comparisons below
        // instead of stopping the test.
        if (const auto text = backups_->Get(name)) engine::PrefsFromExport(*text, entries);
        return entries;
    }

    engine::testing::TempDir folder_;
    // Order matters here: data_ is built from folder_, and destruction runs in reverse, so both
    // stores are destroyed before the folder object.
    std::filesystem::path data_ = folder_.path() / "data";
    std::unique_ptr<engine::SqlitePrefs> prefs_;
    std::unique_ptr<engine::BackupStore> backups_;
};

TEST_F(StoreToolsTest, AnExportImportsIntoAnotherStoreAsItWas) {
    const PrefEntries original = prefs_->All();
    ASSERT_EQ(ExportStore(data_, File("save.json")), 0);

    // The store now has one changed entry, two missing and one extra, so an import that merged
    // instead of replacing would leave OTHER behind and fail the comparison.
    prefs_->DeleteAll();
    prefs_->Set("ALL_GAME_DATA", std::string(""));
    prefs_->Set("OTHER", 1);
    prefs_->Save();
    const PrefEntries changed = prefs_->All();
    ASSERT_EQ(ImportStore(*prefs_, *backups_, File("save.json")), 0);
    EXPECT_EQ(prefs_->All(), original);
    EXPECT_EQ(BackupEntries("before-import"), changed);

    // Restoring the snapshot undoes the import, and is itself undoable.
    ASSERT_EQ(RestoreBackup(*prefs_, *backups_, "before-import"), 0);
    // Restoring takes its own snapshot first, so before-restore holds the imported state, and
    // restoring that one brings the original entries back.
    EXPECT_EQ(prefs_->All(), changed);
    EXPECT_EQ(BackupEntries("before-restore"), original);
    ASSERT_EQ(RestoreBackup(*prefs_, *backups_, "before-restore"), 0);
    EXPECT_EQ(prefs_->All(), original);
}

struct BadImport {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of
// dumping the struct.
void PrintTo(const BadImport& bad, std::ostream* out) { *out << bad.name; }

class StoreToolsRefuseImport : public StoreToolsTest, public testing::WithParamInterface<BadImport> {};

TEST_P(StoreToolsRefuseImport, AndNothingChanges) {
    // The fixture's entries are the baseline, so a refused file must leave even those it names,
    // such as ALL_GAME_DATA, as they were.
    const PrefEntries before = prefs_->All();
    Write("bad.json", GetParam().text);
    EXPECT_EQ(ImportStore(*prefs_, *backups_, File("bad.json")), 1);
    EXPECT_EQ(prefs_->All(), before);
    EXPECT_TRUE(backups_->List().empty());  // not even the snapshot taken before an import
}

// The cases fail at different depths: text that is no complete export, a format version that is
// refused, and well-formed exports in which one known key holds unreadable JSON, the wrong shape
// or a number where text is needed. GoogleTest needs the names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreToolsRefuseImport,
    testing::Values(BadImport{"Empty", ""}, BadImport{"Truncated", R"({"orrery_export":1,"prefs":{"A":{"int":1})"},
                    BadImport{"LaterVersion", R"({"orrery_export":9,"prefs":{}})"},
                    BadImport{"UnreadableRecord", R"({"orrery_export":1,"prefs":{"ALL_GAME_DATA":{"string":"{\"level\":"}}})"},
                    BadImport{"RecordOfWrongShape",
                              R"({"orrery_export":1,"prefs":{"ALL_GAME_DATA":{"string":"{\"planetList1\":7}"}}})"},
                    BadImport{"RecordAsNumber", R"({"orrery_export":1,"prefs":{"ALL_GAME_DATA":{"int":7}}})"},
                    BadImport{"UnreadableSinglePlanet",
                              R"({"orrery_export":1,"prefs":{"CURRENT_SINGLE_PLANET_DATA":{"string":"[]"}}})"},
                    BadImport{"UnreadableSatellites",
                              R"({"orrery_export":1,"prefs":{"PREF_SATELLITE_DATA_3":{"string":"{\"sateDataList1\":3}"}}})"},
                    BadImport{"UnreadableAchievements",
                              R"({"orrery_export":1,"prefs":{"GALAXY1":{"string":"{\"keys\":"}}})"},
                    BadImport{"AchievementsAsNumber", R"({"orrery_export":1,"prefs":{"GALAXY6":{"int":2}}})"}),
    [](const testing::TestParamInfo<BadImport>& bad) { return std::string(bad.param.name); });

TEST_F(StoreToolsTest, NeitherAMissingFileNorAFolderNorAnUnknownBackupChangesAnything) {
    const PrefEntries before = prefs_->All();
    EXPECT_EQ(ImportStore(*prefs_, *backups_, File("missing.json")), 1);
    // The path exists but is a folder, so checking for existence alone would not be enough to
    // refuse it.
    EXPECT_EQ(ImportStore(*prefs_, *backups_, folder_.path()), 1);
    EXPECT_EQ(RestoreBackup(*prefs_, *backups_, "every-hour"), 1);
    EXPECT_EQ(prefs_->All(), before);
    EXPECT_EQ(ExportStore(folder_.path() / "nowhere", File("none.json")), 1);
    // A failed export must not leave an output file that could pass for a save.
    EXPECT_FALSE(std::filesystem::exists(File("none.json")));
}

}  // namespace
