// The player's progress against what happens to real processes: kill -9 at any moment,
// quit signals, a second game on the same folder, stores that cannot be used, a full disk.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/play_stats.h"
#include "engine/prefs/store_lock.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/main/orrery_process.h"
#include "tests/main/store_on_disk.h"

namespace {

using orrery_test::OrreryProcess;

// With the day's check-in taken, buys the Sun's second and third grade, says so once the screen shows each, says so again
// after two production beats, then plays on.
constexpr const char* kBuyThenPlay = R"(set-pref PREF_IS_FIRST_PLAY int 1
set-pref PREF_LAST_LOGIN_DATE string 2999-12-31
boot
wait 1.5
expect-scene MyGame
alias row0 Canvas/BottomContainer/Face/ShopList/Content/Item_0
click row0
expect-text row0/ProgressBg/GradeText 2
print bought 2
click row0
expect-text row0/ProgressBg/GradeText 3
print bought 3
wait 2.5
print produced
wait 3600
wait 3600
wait 3600
)";

class SaveSafetyTest : public testing::Test {
protected:
    SaveSafetyTest() { std::ofstream(script_) << kBuyThenPlay; }

    std::vector<std::string> Play() const { return {"--headless", "--data-dir", data_.string(), "--script", script_.string()}; }
    int SunGrade() const {
        const auto record = orrery_test::StoredRecord(store_);
        return record && !record->planetList1.empty() ? record->planetList1[0].grade : -1;
    }

    engine::testing::TempDir folder_;
    std::filesystem::path data_ = folder_.path() / "data";
    std::filesystem::path store_ = data_ / "prefs.sqlite3";
    std::filesystem::path script_ = folder_.path() / "buy_then_play.scn";
};

TEST_F(SaveSafetyTest, AKillRightAfterAPurchaseShowedKeepsIt) {
    for (const char* mark : {"bought 2", "bought 3"}) {
        std::filesystem::remove_all(data_);
        OrreryProcess game(Play());
        ASSERT_TRUE(game.WaitForLine(mark)) << game.Errors();
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), 128 + SIGKILL);
        EXPECT_EQ(orrery_test::IntegrityCheck(store_), "ok");
        // The game may have played on a little before the kill arrived: at least what it showed.
        EXPECT_GE(SunGrade(), mark[7] - '0') << mark << "\n" << game.Errors();
        // The statistics went to disk in the same commits: one purchase per grade beyond the first.
        const auto stats = orrery_test::StoredJson<PlayStats>(store_, "PREF_PLAY_STATS");
        ASSERT_TRUE(stats) << mark;
        EXPECT_EQ(stats->purchases, SunGrade() - 1) << mark;
    }
}

TEST_F(SaveSafetyTest, AKillInTheMiddleOfProductionKeepsThePurchasesAndTheAtomsMadeBeforeIt) {
    // Killed at several points of a long stretch of production (and so of commits).
    for (int delay : {0, 3, 20, 80, 250}) {
        std::filesystem::remove_all(data_);
        OrreryProcess game(Play());
        ASSERT_TRUE(game.WaitForLine("bought 3")) << game.Errors();
        usleep(static_cast<useconds_t>(delay) * 1000);
        game.Signal(SIGKILL);
        game.Wait();
        ASSERT_EQ(orrery_test::IntegrityCheck(store_), "ok") << delay;
        EXPECT_EQ(SunGrade(), 3) << delay;
    }
    // Killed after two beats of production: their atoms were saved as they came, beyond the 97
    // the purchases left.
    std::filesystem::remove_all(data_);
    OrreryProcess game(Play());
    ASSERT_TRUE(game.WaitForLine("produced")) << game.Errors();
    game.Signal(SIGKILL);
    game.Wait();
    ASSERT_EQ(orrery_test::IntegrityCheck(store_), "ok");
    const auto record = orrery_test::StoredRecord(store_);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->planetList1.at(0).grade, 3);
    EXPECT_GT(record->atomNum, 97);
    // The statistics of the same moment: every atom beyond the 97 was earned, in the same commit.
    const auto stats = orrery_test::StoredJson<PlayStats>(store_, "PREF_PLAY_STATS");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->purchases, 2);
    EXPECT_GE(stats->secondsPlayed, 2);
    EXPECT_DOUBLE_EQ(stats->AtomsEarnedIn(1), static_cast<double>(record->atomNum - 97));
}

class QuitSignalTest : public SaveSafetyTest, public testing::WithParamInterface<int> {};

TEST_P(QuitSignalTest, EndsTheGameThroughTheNormalQuitWithTheStoreSaved) {
    OrreryProcess game(Play());
    ASSERT_TRUE(game.WaitForLine("bought 3")) << game.Errors();
    game.Signal(GetParam());
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_NE(game.Output().find("passed"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(store_.string() + "-wal"));  // closed cleanly
    EXPECT_EQ(SunGrade(), 3);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
                         [](const testing::TestParamInfo<int>& signal) { return std::string(sigabbrev_np(signal.param)); });

TEST_F(SaveSafetyTest, ASecondGameOnAFolderInUseSaysSoAndLeavesTheStoreAlone) {
    OrreryProcess first(Play());
    ASSERT_TRUE(first.WaitForLine("bought 3")) << first.Errors();
    const std::string inUse = "orrery: the data directory " + data_.string() + " is in use by another orrery\n";
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--headless", "--data-dir", data_.string(), "--seconds", "1"},
             {"--data-dir", data_.string(), "--restore-backup", "every-minute"},
             {"--data-dir", data_.string(), "--import", script_.string()}}) {
        std::string errors;
        EXPECT_EQ(orrery_test::RunOrrery(args, &errors), 1) << args[2];
        EXPECT_EQ(errors, inUse) << args[2];
    }
    // Reading goes on beside it.
    std::string dump;
    EXPECT_EQ(orrery_test::RunOrrery({"--data-dir", data_.string(), "--dump-prefs"}, nullptr, &dump), 0);
    EXPECT_NE(dump.find(R"("grade\":3)"), std::string::npos) << dump;
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(SunGrade(), 3);
}

TEST_F(SaveSafetyTest, AStoreThatCannotBeUsedStopsTheGameAndStaysAsItWas) {
    std::filesystem::create_directories(data_);
    const std::string junk = "this is no database, whatever its name says";
    std::ofstream(store_) << junk;
    std::string errors;
    EXPECT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "1"}, &errors), 1);
    EXPECT_EQ(errors, "orrery: cannot open the store " + store_.string() + ": file is not a database\n");
    std::ifstream in(store_);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), junk);

    std::filesystem::remove(store_);
    std::filesystem::create_directory(store_);
    EXPECT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "1"}, &errors), 1);
    EXPECT_EQ(errors, "orrery: cannot open the store " + store_.string() + ": it is a folder\n");
}

// Databases with a prefs the game cannot use: refused before anything is written to them, so
// not a byte moves (not even the journal mode in the header) and no log appears beside them.
TEST_F(SaveSafetyTest, AStoreOfAnotherShapeIsRefusedBeforeAnythingIsWritten) {
    const std::vector<std::pair<const char*, const char*>> shapes{
        {"a prefs table without a key", "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
                                        "INSERT INTO prefs VALUES ('DIAMOND_COUNT', 0, 5);"},
        {"a view named prefs", "CREATE TABLE other (a); CREATE VIEW prefs AS SELECT 'k' AS key, 0 AS type, 1 AS value;"},
    };
    for (const auto& [name, sql] : shapes) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << name;
        sqlite3_close(db);
        const auto bytes = [this] {
            std::ifstream in(store_, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        const std::string before = bytes();
        std::string errors;
        EXPECT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "1"}, &errors), 1);
        EXPECT_NE(errors.find("cannot open the store " + store_.string()), std::string::npos) << name << ": " << errors;
        EXPECT_TRUE(bytes() == before) << name;
        EXPECT_FALSE(std::filesystem::exists(store_.string() + "-wal")) << name;
    }
}

// A reader beside a game waits out a commit that holds the store (here one kept for a second)
// instead of failing with "database is locked".
TEST_F(SaveSafetyTest, TheStoreToolsBesideAGameWaitForItsCommit) {
    ASSERT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "1"}), 0);
    std::string error;
    const auto gameLock = engine::StoreLock::Acquire(data_, error);  // as a running game holds it
    ASSERT_TRUE(gameLock) << error;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                               "INSERT OR REPLACE INTO prefs VALUES ('DIAMOND_COUNT', 0, 42); COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::thread release([db] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sqlite3_close(db);
    });
    std::string dump;
    std::string errors;
    EXPECT_EQ(orrery_test::RunOrrery({"--data-dir", data_.string(), "--dump-prefs"}, &errors, &dump), 0) << errors;
    EXPECT_NE(dump.find("\"DIAMOND_COUNT\":42"), std::string::npos) << dump;
    release.join();
}

// Deleting the lock file beside a running game: the folder's own lock still keeps a second out.
TEST_F(SaveSafetyTest, DeletingTheLockFileLetsNoSecondGameIn) {
    OrreryProcess first(Play());
    ASSERT_TRUE(first.WaitForLine("bought 3")) << first.Errors();
    ASSERT_TRUE(std::filesystem::remove(data_ / "orrery.lock"));
    std::string errors;
    EXPECT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "1"}, &errors), 1);
    EXPECT_EQ(errors, "orrery: the data directory " + data_.string() + " is in use by another orrery\n");
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(SunGrade(), 3);
}

#ifdef ORRERY_HAS_SDL
// The window's error box (here a second game on a folder in use) ends on SIGTERM and SIGINT as
// the game does. The box is shown through a stand-in for the desktop's dialog tool that waits
// until it is killed, as a box waits for its OK.
TEST_F(SaveSafetyTest, TheWindowsErrorBoxClosesOnAQuitSignal) {
    const auto tools = folder_.path() / "bin";
    std::filesystem::create_directories(tools);
    std::ofstream(tools / "zenity") << "#!/bin/sh\nexec sleep 60\n";
    std::filesystem::permissions(tools / "zenity", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (tools.string() + ":" + path).c_str(), 1);
    std::string error;
    const auto lock = engine::StoreLock::Acquire(data_, error);
    ASSERT_TRUE(lock) << error;
    for (const int signal : {SIGTERM, SIGINT}) {
        OrreryProcess game({"--data-dir", data_.string()});
        for (int tries = 0; tries < 100 && game.Errors().find("in use") == std::string::npos; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the box is up
        const auto signalled = std::chrono::steady_clock::now();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 1) << sigabbrev_np(signal);
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(5)) << sigabbrev_np(signal);
    }
    setenv("PATH", path.c_str(), 1);
}
#endif

// `orrery ... 2>&1 | head -1`: once the reader is gone, writes fail and the game plays on to
// its normal end.
TEST_F(SaveSafetyTest, AClosedPipeOnItsOutputNeverEndsTheGame) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const std::string dir = data_.string();
        execl(ORRERY_BINARY, ORRERY_BINARY, "--headless", "--data-dir", dir.c_str(), "--seconds", "3", nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    char first = 0;
    ASSERT_EQ(read(pipeEnds[0], &first, 1), 1);  // it has begun writing; now nobody reads
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(SunGrade(), 1);  // played and saved
}

// A filesystem of a few megabytes of its own (tmpfs, in a mount namespace of this test's
// process and its children), filled and freed at will. Mounting needs root.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& at) : at_(at) {
        std::filesystem::create_directories(at);
        if (geteuid() != 0) {
            why_ = "mounting a small filesystem needs root";
        } else if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                   mount("tmpfs", at.c_str(), "tmpfs", 0, "size=4m") != 0) {
            why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (why_.empty()) umount2(at_.c_str(), MNT_DETACH);
    }
    // Empty when the disk is there, else why not.
    const std::string& why() const { return why_; }
    void Fill() const {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    void Free() const { std::filesystem::remove(at_ / "filler"); }

private:
    std::filesystem::path at_;
    std::string why_;
};

// Buys once the disk is full, says so once the warning shows, and again once it is gone.
constexpr const char* kBuyOnAFullDisk = R"(set-pref PREF_IS_FIRST_PLAY int 1
set-pref PREF_LAST_LOGIN_DATE string 2999-12-31
boot
wait 1.5
print ready
wait 300
click Canvas/BottomContainer/Face/ShopList/Content/Item_0
wait 30
expect-active SaveWarning/Label true
expect-text Canvas/BottomContainer/Face/ShopList/Content/Item_0/ProgressBg/GradeText 2
print warned
wait 600
expect-active SaveWarning/Label false
print recovered
wait 3600
)";

TEST_F(SaveSafetyTest, AFullDiskIsShownSavedOnceThereIsRoomAndReportedHonestlyAtQuit) {
    const SmallDisk disk(data_);
    if (!disk.why().empty()) GTEST_SKIP() << disk.why();
    std::ofstream(script_) << kBuyOnAFullDisk;
    {
        // Room comes back while it plays: the purchase reaches the disk and the warning goes.
        OrreryProcess game(Play());
        ASSERT_TRUE(game.WaitForLine("ready")) << game.Errors();
        disk.Fill();
        ASSERT_TRUE(game.WaitForLine("warned")) << game.Errors();
        disk.Free();
        ASSERT_TRUE(game.WaitForLine("recovered")) << game.Errors();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_NE(game.Errors().find("prefs: saved again"), std::string::npos);
        EXPECT_EQ(SunGrade(), 2);
    }
    std::filesystem::remove_all(data_ / "prefs.sqlite3");
    std::filesystem::remove_all(data_ / "backups.sqlite3");
    {
        // Still full at quit: the message says what is not on disk, and what is.
        OrreryProcess game(Play());
        ASSERT_TRUE(game.WaitForLine("ready")) << game.Errors();
        disk.Fill();
        ASSERT_TRUE(game.WaitForLine("warned")) << game.Errors();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 1);
        const std::string errors = game.Errors();
        EXPECT_NE(errors.find("cannot save " + store_.string()), std::string::npos) << errors;
        EXPECT_NE(errors.find("are not saved (ALL_GAME_DATA"), std::string::npos) << errors;
        EXPECT_NE(errors.find("everything before them is"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("lost"), std::string::npos) << errors;
        disk.Free();
        EXPECT_EQ(orrery_test::IntegrityCheck(store_), "ok");
        EXPECT_EQ(SunGrade(), 1);  // as last committed, before the disk filled
    }
}

TEST_F(SaveSafetyTest, PlayTakesBackupsAndTheToolsExportImportAndRestore) {
    // Over a minute of play fills the every-minute slot.
    ASSERT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--seconds", "61"}), 0);
    std::string output;
    ASSERT_EQ(orrery_test::RunOrrery({"--data-dir", data_.string(), "--list-backups"}, nullptr, &output), 0);
    EXPECT_EQ(output.rfind("every-minute ", 0), 0u) << output;

    OrreryProcess game(Play());
    ASSERT_TRUE(game.WaitForLine("bought 3"));
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0);
    const auto exported = folder_.path() / "save.json";
    ASSERT_EQ(orrery_test::RunOrrery({"--data-dir", data_.string(), "--export", exported.string()}), 0);

    // Into a new folder: the same game, the old store kept as a backup of the import.
    const auto other = folder_.path() / "other";
    ASSERT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", other.string(), "--seconds", "1"}), 0);
    ASSERT_EQ(orrery_test::RunOrrery({"--data-dir", other.string(), "--import", exported.string()}, nullptr, &output), 0);
    EXPECT_NE(output.find("before-import"), std::string::npos) << output;
    const auto record = orrery_test::StoredRecord(other / "prefs.sqlite3");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->planetList1.at(0).grade, SunGrade());

    // A damaged export changes nothing and says why.
    std::ofstream(exported, std::ios::app) << "trailing junk";
    std::string errors;
    EXPECT_EQ(orrery_test::RunOrrery({"--data-dir", other.string(), "--import", exported.string()}, &errors), 1);
    EXPECT_NE(errors.find("nothing changed"), std::string::npos) << errors;

    ASSERT_EQ(orrery_test::RunOrrery({"--data-dir", other.string(), "--restore-backup", "before-import"}), 0);
    // Back to before the import: a store that never reached the galaxy, with no record yet.
    EXPECT_FALSE(orrery_test::StoredValue(other / "prefs.sqlite3", "ALL_GAME_DATA"));
    EXPECT_TRUE(orrery_test::StoredValue(other / "prefs.sqlite3", "LOCALIZATION_CURRENT_LANGUAGE"));
}

}  // namespace
