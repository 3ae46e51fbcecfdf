/*
 * Checks SqlitePrefs mostly by writing through one store and reading the file through another,
 * since only a second connection tells what is committed from what the first still holds back.
 * Writes stay pending until Save, closing or enough time passed to Advance commits them together;
 * until then the same store already reads them back. Plain sqlite3 connections stand in for other
 * programs, locking the file or adding rows and tables directly. The parameterised tests prepare
 * paths that Open must refuse, then check the reason given and that the file is unchanged.
 */
#include "engine/prefs/sqlite_prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::PrefValue;
using engine::SqlitePrefs;

class SqlitePrefsTest : public testing::Test {
protected:
    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. The
    // caller therefore gets null on failure and has to check it before use.
    std::unique_ptr<SqlitePrefs> OpenStore() {
        std::string error;
        auto prefs = SqlitePrefs::Open(path_, &error);
        EXPECT_NE(prefs, nullptr) << error;
        return prefs;
    }

    // Declared before path_, whose initialiser reads it.
    engine::testing::TempDir folder_;
    // Neither subfolder exists yet, so opening a store here also requires Open to create the
    // missing parents.
    std::filesystem::path path_ = folder_.path() / "nested" / "deeper" / "prefs.sqlite3";
};

TEST_F(SqlitePrefsTest, ValuesSurviveClosingAndReopening) {
    {
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        prefs->Set("int", 42);
        // 0.25 is exact in binary, so the value can be compared for equality after its round trip.
        prefs->Set("float", 0.25f);
        prefs->Set("string", std::string("Sun"));
        // Written and deleted while both are still pending, so the key must not turn up in the
        // file.
        prefs->Set("gone", 1);
        prefs->Delete("gone");
    }  // closing saves
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    const engine::PrefEntries expected = {{"float", 0.25f}, {"int", 42}, {"string", "Sun"}};
    EXPECT_EQ(prefs->All(), expected);
}

// std::_Exit runs no destructors, so the save that closing normally brings cannot happen. The exit
// codes tell the steps apart: 1 when Open failed, 2 when Save failed, 0 when the child got to the
// end.
TEST_F(SqlitePrefsTest, SavedValuesSurviveACrashAndUnsavedOnesLeaveNoDamage) {
    // The child process saves, writes on, and dies without closing anything.
    EXPECT_EXIT(
        {
            auto prefs = SqlitePrefs::Open(path_, nullptr);
            if (!prefs) std::_Exit(1);
            for (int i = 0; i < 100; ++i) prefs->Set("saved_" + std::to_string(i), i);
            if (!prefs->Save()) std::_Exit(2);
            prefs->Set("saved_0", std::string("overwritten later"));
            prefs->Set("unsaved", 1);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");

    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    // saved_0 to saved_99 make 100; the unsaved key would make it 101, and the later overwrite
    // must not show in saved_0 either.
    EXPECT_EQ(prefs->All().size(), 100u);
    EXPECT_EQ(prefs->Get("saved_0"), PrefValue(0));
    EXPECT_EQ(prefs->Get("saved_99"), PrefValue(99));
    EXPECT_FALSE(prefs->Get("unsaved"));
}

TEST_F(SqlitePrefsTest, ASecondConnectionSeesSavedWritesWhileTheFirstStaysOpen) {
    auto first = OpenStore();
    ASSERT_NE(first, nullptr);
    first->Set("a", 1);
    EXPECT_TRUE(first->Save());
    first->Set("b", 2);
    EXPECT_EQ(first->Get("b"), PrefValue(2));  // pending writes are read back at once

    auto second = OpenStore();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Get("a"), PrefValue(1));
    EXPECT_FALSE(second->Get("b"));

    EXPECT_TRUE(first->Save());
    // The second store was opened before this commit and still finds b, so it cannot be answering
    // from a copy made when it was opened.
    EXPECT_EQ(second->Get("b"), PrefValue(2));
}

TEST_F(SqlitePrefsTest, KeysAndValuesAreStoredAsData) {
    // Quotes, semicolons, a parameter mark and wildcards all mean something in SQL; here each has
    // to come back as the plain text it is, both as key and as value.
    const std::string hostile[] = {
        "it's", "\"quoted\"", "a;b", "'); DROP TABLE prefs; --", "key' OR '1'='1", "?1", "%_*",
    };
    {
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        for (const auto& text : hostile) prefs->Set(text, text);
        prefs->Delete("key' OR '1'='1");
    }
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    // Seven texts less the deleted one leave 6. A Delete that took its key for a condition would
    // have removed more rows.
    EXPECT_EQ(prefs->All().size(), std::size(hostile) - 1);
    for (const auto& text : hostile) {
        if (text == "key' OR '1'='1") continue;
        EXPECT_EQ(prefs->Get(text), PrefValue(text)) << text;
    }
}

TEST_F(SqlitePrefsTest, AThousandWritesAreOneSave) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    for (int i = 0; i < 1000; ++i) prefs->Set("k" + std::to_string(i), i);
    EXPECT_TRUE(prefs->Save());
    EXPECT_TRUE(prefs->Save());  // nothing pending is still durable
    // Opened while the first store is still alive, so the rows can only come from the Save calls
    // and not from a save on closing.
    auto second = OpenStore();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->All().size(), 1000u);
}

// Second connection on the same file: what another process (or a restart) would find.
std::optional<PrefValue> OnDisk(const std::filesystem::path& path, const char* key) {
    // Read-only, so looking cannot change the file, and opened anew for each call, so no reader
    // stays around between checks.
    auto reader = SqlitePrefs::Open(path, nullptr, SqlitePrefs::Mode::ReadOnly);
    // A store that does not open and a key that is absent both give nullopt.
    return reader ? reader->Get(key) : std::nullopt;
}

TEST_F(SqlitePrefsTest, AWriteIsCommittedOnceItHasWaitedHalfASecondOfFrames) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    prefs->Set("a", 1);
    prefs->Advance(0.3);
    EXPECT_FALSE(OnDisk(path_, "a"));
    prefs->Set("b", 2);  // grouped with the first: its clock does not restart
    // 0.3 + 0.25 = 0.55 is past the half second counted from the write of a. Counted from b it
    // would be only 0.25, and neither key would be on disk yet.
    prefs->Advance(0.25);
    EXPECT_EQ(OnDisk(path_, "a"), PrefValue(1));
    EXPECT_EQ(OnDisk(path_, "b"), PrefValue(2));
    EXPECT_FALSE(prefs->HasPendingWrites());

    prefs->Set("c", 3);
    // A delete is a pending write too and reaches the file with the same Save as c.
    prefs->Delete("a");
    EXPECT_TRUE(prefs->Save());  // at once, whatever the clock says
    EXPECT_EQ(OnDisk(path_, "c"), PrefValue(3));
    EXPECT_FALSE(OnDisk(path_, "a"));
}

TEST_F(SqlitePrefsTest, AFailedCommitKeepsTheWritesReadableAndIsTriedAgain) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    prefs->Set("kept", std::string("before"));
    ASSERT_TRUE(prefs->Save());

    // Another writer holds the file, as a full disk would refuse it.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &blocker), SQLITE_OK);
    // Holds the write lock until the ROLLBACK below, so commits through prefs fail in between.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs->Set("kept", std::string("after"));
    // Order counts among pending writes: this drops kept, both the saved value and the pending
    // one, while new is set afterwards and stays.
    prefs->DeleteAll();
    prefs->Set("new", 5);
    EXPECT_FALSE(prefs->Save());
    EXPECT_NE(prefs->CommitError().find(path_.string()), std::string::npos) << prefs->CommitError();
    EXPECT_EQ(prefs->Get("new"), PrefValue(5));
    // The file still holds kept as "before", so reads have to put the pending delete ahead of what
    // is stored.
    EXPECT_FALSE(prefs->Get("kept"));
    EXPECT_EQ(prefs->All(), (engine::PrefEntries{{"new", 5}}));
    // Twice the half second, so a new try is due, but the lock is still held and the writes have
    // to stay pending.
    prefs->Advance(1.0);
    EXPECT_TRUE(prefs->HasPendingWrites());

    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    prefs->Advance(0.2);
    EXPECT_TRUE(prefs->HasPendingWrites());  // the next try waits its half second
    // 0.2 + 0.3 gives the full half second since the failed try, so reaching it is enough for the
    // commit.
    prefs->Advance(0.3);
    EXPECT_FALSE(prefs->HasPendingWrites());
    // A commit that succeeds clears the error left by the failed ones.
    EXPECT_EQ(prefs->CommitError(), "");
    EXPECT_EQ(OnDisk(path_, "new"), PrefValue(5));
    EXPECT_FALSE(OnDisk(path_, "kept"));
}

TEST_F(SqlitePrefsTest, TheCommittedHookRunsOnceForEachWriteThatReachedTheFile) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    int committed = 0;
    prefs->SetOnCommitted([&committed] { ++committed; });
    prefs->Advance(1.0);  // nothing pending: nothing written
    EXPECT_EQ(committed, 0);
    prefs->Set("a", 1);
    // One second is more than the half second a write waits, so this single call commits it.
    prefs->Advance(1.0);
    EXPECT_EQ(committed, 1);
    prefs->Set("b", 2);
    EXPECT_TRUE(prefs->Save());  // its commit, once
    EXPECT_EQ(committed, 2);
    EXPECT_TRUE(prefs->Save());  // a checkpoint with nothing pending changes the file too
    EXPECT_EQ(committed, 3);

    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &blocker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs->Set("c", 3);
    // The lock makes the commit fail, and a failed commit must not run the hook, so the count
    // stays at 3.
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(committed, 3);
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
}

TEST_F(SqlitePrefsTest, AValueOfAnUnknownTypeReadsAsAbsentButItsTextCanBeKept) {
    {
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        prefs->Set("n", 12);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // Inserted with plain SQL because Set takes only values whose type the store knows. The 9 in
    // the middle is the type, which Get cannot turn into a value, while the text after it can
    // still be read as it stands.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('later', 9, 'from a later version')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    EXPECT_FALSE(prefs->Get("later"));
    EXPECT_EQ(prefs->GetText("later"), "from a later version");
    // GetText works for known types as well: the number 12 comes back as its stored text.
    EXPECT_EQ(prefs->GetText("n"), "12");
    EXPECT_FALSE(prefs->GetText("none"));
}

struct FailingPlace {
    const char* name;
    // Sets up the failing place inside the given folder and returns the path to open, which need
    // not exist.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
};

// Found by GoogleTest through the parameter's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const FailingPlace& place, std::ostream* out) { *out << place.name; }

class SqlitePrefsOpenFails : public testing::TestWithParam<FailingPlace> {};

// Permissions do not bind root, who can write to any file.
bool NothingIsReadOnly(const FailingPlace& place) {
    // The case is recognised by its name, so renaming it in the table means changing it here as
    // well.
    return std::string_view(place.name) == "FileIsReadOnly" && geteuid() == 0;
}

TEST_P(SqlitePrefsOpenFails, WithAReason) {
    // Stands in the test body because GTEST_SKIP returns only from the function it is used in.
    if (NothingIsReadOnly(GetParam())) GTEST_SKIP() << "root writes to any file";
    engine::testing::TempDir folder;
    const auto path = GetParam().prepare(folder.path());
    std::string error;
    EXPECT_EQ(SqlitePrefs::Open(path, &error), nullptr);
    // The reason has to name the path, so a user can tell which file was refused.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(SqlitePrefs::Open(path, nullptr), nullptr);  // the reason is optional
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads to the end of the stream; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(SqlitePrefsOpenFails, LeavesTheFileAsItWas) {
    if (NothingIsReadOnly(GetParam())) GTEST_SKIP() << "root writes to any file";
    engine::testing::TempDir folder;
    const auto path = GetParam().prepare(folder.path());
    // True for PathIsAFolder and ParentIsAFile, where no regular file exists at the path.
    if (!std::filesystem::is_regular_file(path)) GTEST_SKIP() << "nothing to compare";
    const std::string before = Bytes(path);
    EXPECT_EQ(SqlitePrefs::Open(path, nullptr), nullptr);
    EXPECT_EQ(Bytes(path), before);
    // SQLite keeps its write-ahead log beside the database under this suffix; one left behind
    // would show that the refused Open had touched more than the file itself.
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
}

// A store with a few rows, made through the normal path.
std::filesystem::path MakeStore(const std::filesystem::path& folder) {
    const auto path = folder / "prefs.sqlite3";
    auto prefs = SqlitePrefs::Open(path, nullptr);
    // 200 values of 100 characters come to at least 20,000 bytes, enough for the database to span
    // several pages.
    for (int i = 0; i < 200; ++i) prefs->Set("key_" + std::to_string(i), std::string(100, 'x'));
    // Closing commits the rows. Without it they could still be pending when a caller measures,
    // cuts or locks the file.
    prefs.reset();
    return path;
}

// The temporary stream closes at the end of the statement, so the text is in the file before
// anyone opens it.
void WriteFile(const std::filesystem::path& path, const char* text) { std::ofstream(path) << text; }

INSTANTIATE_TEST_SUITE_P(
    Places, SqlitePrefsOpenFails,
    testing::Values(FailingPlace{"PathIsAFolder",
                                 [](const std::filesystem::path& folder) {
                                     std::filesystem::create_directory(folder / "prefs.sqlite3");
                                     return folder / "prefs.sqlite3";
                                 }},
                    FailingPlace{"ParentIsAFile",
                                 [](const std::filesystem::path& folder) {
                                     // A plain file where a folder is needed, so the parent of the
                                     // path can be neither used nor created.
                                     WriteFile(folder / "file", "x");
                                     return folder / "file" / "prefs.sqlite3";
                                 }},
                    FailingPlace{"FileIsNoDatabase",
                                 [](const std::filesystem::path& folder) {
                                     WriteFile(folder / "prefs.sqlite3", "certainly not a database file, but long enough");
                                     return folder / "prefs.sqlite3";
                                 }},
                    FailingPlace{"FileIsTruncated",
                                 [](const std::filesystem::path& folder) {
                                     const auto path = MakeStore(folder);
                                     // The beginning stays intact, header included, so the file
                                     // still looks like a database. The extra 100 bytes make the
                                     // cut fall inside a page and not on its edge.
                                     std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2 + 100);
                                     return path;
                                 }},
                    FailingPlace{"DatabaseOfSomethingElse",
                                 [](const std::filesystem::path& folder) {
                                     const auto path = folder / "prefs.sqlite3";
                                     sqlite3* db = nullptr;
                                     sqlite3_open(path.c_str(), &db);
                                     // A valid database without a prefs table. Open has to refuse
                                     // it and not add a table to another program's file.
                                     sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
                                     sqlite3_close(db);
                                     return path;
                                 }},
                    FailingPlace{"PrefsTableOfAnotherShape",
                                 [](const std::filesystem::path& folder) {
                                     const auto path = folder / "prefs.sqlite3";
                                     sqlite3* db = nullptr;
                                     sqlite3_open(path.c_str(), &db);
                                     // The right table name with one column, where the store's own
                                     // table takes three values in a row.
                                     sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
                                     sqlite3_close(db);
                                     return path;
                                 }},
                    FailingPlace{"FileIsReadOnly",
                                 [](const std::filesystem::path& folder) {
                                     const auto path = MakeStore(folder);
                                     // Readable by all and writable by none. Removing the file
                                     // later depends on the folder's permissions, so TempDir can
                                     // still clear it away.
                                     chmod(path.c_str(), 0444);
                                     return path;
                                 }}),
    [](const testing::TestParamInfo<FailingPlace>& place) { return std::string(place.param.name); });

}  // namespace
