#include "engine/prefs/sqlite_prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::PrefValue;
using engine::SqlitePrefs;

class SqlitePrefsTest : public testing::Test {
protected:
    std::unique_ptr<SqlitePrefs> OpenStore() {
        std::string error;
        auto prefs = SqlitePrefs::Open(path_, &error);
        EXPECT_NE(prefs, nullptr) << error;
        return prefs;
    }

    engine::testing::TempDir folder_;
    std::filesystem::path path_ = folder_.path() / "nested" / "deeper" / "prefs.sqlite3";
};

TEST_F(SqlitePrefsTest, ValuesSurviveClosingAndReopening) {
    {
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        prefs->Set("int", 42);
        prefs->Set("float", 0.25f);
        prefs->Set("string", std::string("Sun"));
        prefs->Set("gone", 1);
        prefs->Delete("gone");
    }  // closing saves
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    const engine::PrefEntries expected = {{"float", 0.25f}, {"int", 42}, {"string", "Sun"}};
    EXPECT_EQ(prefs->All(), expected);
}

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
    EXPECT_EQ(second->Get("b"), PrefValue(2));
}

TEST_F(SqlitePrefsTest, KeysAndValuesAreStoredAsData) {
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
    auto second = OpenStore();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->All().size(), 1000u);
}

struct FailingPlace {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
};

void PrintTo(const FailingPlace& place, std::ostream* out) { *out << place.name; }

class SqlitePrefsOpenFails : public testing::TestWithParam<FailingPlace> {};

TEST_P(SqlitePrefsOpenFails, WithAReason) {
    engine::testing::TempDir folder;
    const auto path = GetParam().prepare(folder.path());
    std::string error;
    EXPECT_EQ(SqlitePrefs::Open(path, &error), nullptr);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(SqlitePrefs::Open(path, nullptr), nullptr);  // the reason is optional
}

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
                                     WriteFile(folder / "file", "x");
                                     return folder / "file" / "prefs.sqlite3";
                                 }},
                    FailingPlace{"FileIsNoDatabase",
                                 [](const std::filesystem::path& folder) {
                                     WriteFile(folder / "prefs.sqlite3", "certainly not a database file, but long enough");
                                     return folder / "prefs.sqlite3";
                                 }}),
    [](const testing::TestParamInfo<FailingPlace>& place) { return std::string(place.param.name); });

}  // namespace
