// Both backends keep the same contract; each case runs on each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::PrefEntries;
using engine::PrefValue;

// One backend under test. The name ends up in test names, so it may hold only letters, digits and
// underscores; make receives an empty folder that a backend may ignore.
struct BackendKind {
    const char* name;
    std::function<std::unique_ptr<engine::PrefsBackend>(const std::filesystem::path& folder)> make;
};

// GoogleTest finds this by its name and argument type and prints the backend's name in place of
// the raw bytes of the struct.
void PrintTo(const BackendKind& kind, std::ostream* out) { *out << kind.name; }

class PrefsBackendContract : public testing::TestWithParam<BackendKind> {
protected:
    void SetUp() override {
        prefs_ = GetParam().make(folder_.path());
        // A fatal failure in SetUp skips the test body, so the tests can use prefs_ without
        // checking it.
        ASSERT_NE(prefs_, nullptr);
    }

    // Destroyed after prefs_, so a backend with a file closes it before the folder is removed.
    engine::testing::TempDir folder_;
    std::unique_ptr<engine::PrefsBackend> prefs_;
};

TEST_P(PrefsBackendContract, ValuesOfEachTypeRoundTrip) {
    // The smallest int is written as a difference because 2147483648 alone does not fit an int.
    // The string with a zero byte needs its length, 10, or it would end after "nul".
    const PrefValue values[] = {0,     -2147483647 - 1, 2147483647, 0.5f, -1e-30f, 3.4028235e38f,
                                "",    "text",          std::string("nul\0inside", 10),
                                "\xE2\x98\x85"};
    for (const auto& value : values) {
        prefs_->Set("key", value);
        EXPECT_EQ(prefs_->Get("key"), value);
    }
}

TEST_P(PrefsBackendContract, SettingAnotherTypeReplacesTheValue) {
    prefs_->Set("k", 5);
    prefs_->Set("k", std::string("five"));
    EXPECT_EQ(prefs_->Get("k"), PrefValue("five"));
    prefs_->Set("k", 5.5f);
    EXPECT_EQ(prefs_->Get("k"), PrefValue(5.5f));
    // The type is not part of the key: a new type overwrites the old entry instead of adding a
    // second.
    EXPECT_EQ(prefs_->All().size(), 1u);
}

TEST_P(PrefsBackendContract, DeleteRemovesOneKeyAndDeleteAllEvery) {
    prefs_->Set("a", 1);
    prefs_->Set("b", 2);
    prefs_->Delete("a");
    // Deleting a key that does not exist has to pass quietly.
    prefs_->Delete("missing");
    EXPECT_FALSE(prefs_->Get("a"));
    EXPECT_EQ(prefs_->Get("b"), PrefValue(2));
    prefs_->DeleteAll();
    EXPECT_TRUE(prefs_->All().empty());
}

TEST_P(PrefsBackendContract, AllListsEntriesInByteOrderOfKeys) {
    // Upper case sorts before lower case, and a_10 before a_2 because '1' is less than '2'. The
    // key starting with byte C3 comes last, which needs bytes compared as unsigned.
    for (const char* key : {"b", "B", "a_2", "a", "\xC3\xA9", "a_10"}) prefs_->Set(key, std::string(key));
    prefs_->Set("n", 3);
    const PrefEntries expected = {{"B", "B"},     {"a", "a"}, {"a_10", "a_10"}, {"a_2", "a_2"},
                                  {"b", "b"},     {"n", 3},   {"\xC3\xA9", "\xC3\xA9"}};
    EXPECT_EQ(prefs_->All(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PrefsBackendContract,
    testing::Values(BackendKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<engine::PrefsBackend> {
                                    return std::make_unique<engine::MemoryPrefs>();
                                }},
                    BackendKind{"Sqlite", [](const std::filesystem::path& folder) -> std::unique_ptr<engine::PrefsBackend> {
                                    return engine::SqlitePrefs::Open(folder / "prefs.sqlite3", nullptr);
                                }}),
    [](const testing::TestParamInfo<BackendKind>& kind) { return std::string(kind.param.name); });

}  // namespace
