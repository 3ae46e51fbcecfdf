// A store gone missing or emptied beside backups of a game is a lost file, not a first run:
// the game says so and changes nothing; --new-game starts again on purpose and keeps the old
// game in a slot of its own, which the new game's automatic backups never write.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/prefs/backup_store.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/main/orrery_process.h"
#include "tests/main/store_on_disk.h"

namespace {

// Buys the Sun's second and third grade, then plays past two every-minute backups.
constexpr const char* kBuyAndPlay = R"(set-pref PREF_IS_FIRST_PLAY int 1
set-pref PREF_LAST_LOGIN_DATE string 2999-12-31
boot
wait 1.5
click Canvas/BottomContainer/Face/ShopList/Content/Item_0
click Canvas/BottomContainer/Face/ShopList/Content/Item_0
wait 130
quit
)";

// Each file's name with its size and a hash of its bytes: short to print when they differ.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        contents[entry.path().filename().string()] =
            std::to_string(bytes.str().size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes.str()));
    }
    return contents;
}

class LostStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(script_) << kBuyAndPlay;
        ASSERT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--script", script_.string()}), 0);
        ASSERT_EQ(SunGrade(), 3);
    }
    int SunGrade() const {
        const auto record = orrery_test::StoredRecord(store_);
        return record && !record->planetList1.empty() ? record->planetList1[0].grade : -1;
    }
    std::string Backup(const std::string& name) const {
        std::string error;
        const auto backups = engine::BackupStore::Open(data_ / engine::BackupStore::kFileName, error,
                                                       engine::BackupStore::Mode::ReadOnly);
        return backups ? backups->Get(name).value_or("") : error;
    }

    engine::testing::TempDir folder_;
    std::filesystem::path data_ = folder_.path() / "data";
    std::filesystem::path store_ = data_ / "prefs.sqlite3";
    std::filesystem::path script_ = folder_.path() / "buy_and_play.scn";
};

constexpr const char* kThirdGrade = R"("grade\":3)";

TEST_F(LostStoreTest, AMissingOrEmptyStoreBesideBackupsStopsTheGameAndChangesNothing) {
    struct Case {
        const char* name;
        void (*lose)(const std::filesystem::path& store);
        std::string said;
    };
    const std::vector<Case> cases{
        {"zero bytes", [](const std::filesystem::path& store) { std::ofstream(store, std::ios::trunc); },
         "the store " + store_.string() + " is empty (0 bytes), but the backups hold a game; nothing was changed."},
        {"missing", [](const std::filesystem::path& store) { std::filesystem::remove(store); },
         "there is no store " + store_.string() + ", but the backups hold a game; nothing was changed."},
    };
    for (const Case& test : cases) {
        test.lose(store_);
        const auto before = FolderContents(data_);
        std::string errors;
        EXPECT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "1"}, &errors), 1)
            << test.name;
        EXPECT_EQ(errors.rfind("orrery: " + test.said, 0), 0u) << errors;
        EXPECT_NE(errors.find("run orrery --restore-backup every-minute"), std::string::npos) << errors;
        EXPECT_NE(errors.find("orrery --new-game"), std::string::npos) << errors;
        EXPECT_EQ(FolderContents(data_), before) << test.name;
    }
    // The hint works as said: the game is back.
    ASSERT_EQ(orrery_test::RunOrrery({"--data-dir", data_.string(), "--restore-backup", "every-minute"}), 0);
    EXPECT_EQ(SunGrade(), 3);
}

TEST_F(LostStoreTest, ANewGameOnPurposeKeepsTheOldOneThroughTheNewGamesBackups) {
    std::string output;
    ASSERT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--new-game", "--seconds", "130"},
                                     nullptr, &output),
              0);
    EXPECT_NE(output.find("the one before it is kept as backup before-new-game"), std::string::npos) << output;
    EXPECT_EQ(SunGrade(), 1);  // a fresh game, played two minutes
    EXPECT_NE(Backup("before-new-game").find(kThirdGrade), std::string::npos);
    EXPECT_EQ(Backup("every-minute").find(kThirdGrade), std::string::npos);  // the new game's

    // From an emptied store the newest backup is the one kept.
    std::ofstream(store_, std::ios::trunc);
    ASSERT_EQ(orrery_test::RunOrrery({"--data-dir", data_.string(), "--restore-backup", "before-new-game"}), 0);
    ASSERT_EQ(SunGrade(), 3);
    ASSERT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "61"}), 0);
    std::ofstream(store_, std::ios::trunc);
    ASSERT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--new-game", "--seconds", "1"}), 0);
    EXPECT_NE(Backup("before-new-game").find(kThirdGrade), std::string::npos);
}

}  // namespace
