/*
 * Typed values are written and read through the static PlayerPrefs calls, which pass them to one
 * backend shared by the whole process. Each test therefore starts on a fresh MemoryPrefs and ends
 * by clearing the backend, so that no key reaches the next test.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>()); }
    void TearDown() override { PlayerPrefs::SetBackend(nullptr); }
};

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheirDefaults) {
    // Without a default argument a missing int reads as 0, and a missing string below as empty.
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_AUDIO"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_AUDIO", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("ALL_GAME_DATA"), "");
    EXPECT_EQ(PlayerPrefs::GetString("s", "fallback"), "fallback");
    EXPECT_FALSE(PlayerPrefs::HasKey("PREF_USE_AUDIO"));
}

TEST_F(PlayerPrefsTest, EachTypeReadsBackAndOtherTypesReadAsTheDefault) {
    PlayerPrefs::SetInt("int", 7);
    PlayerPrefs::SetFloat("float", 0.5f);
    // Looks like a number on purpose: reading it as an int must give the default, not 12.
    PlayerPrefs::SetString("string", "12");

    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("float", -1.0f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("string", "d"), "12");

    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    // Even an int is not widened to a float, so a key has to be read with the type it was written
    // with.
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "");
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));  // an empty string is still a stored key

    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // A default other than 0 shows that the key is really gone and not merely reset.
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, WritesGoToTheActiveBackend) {
    // The test keeps its own pointer, so it can look into the store directly without going through
    // PlayerPrefs.
    auto other = std::make_shared<engine::MemoryPrefs>();
    PlayerPrefs::SetBackend(other);
    PlayerPrefs::SetInt("DIAMOND_COUNT", 300);
    EXPECT_EQ(other->Get("DIAMOND_COUNT"), engine::PrefValue(300));
    EXPECT_EQ(PlayerPrefs::Backend(), other);
}

TEST_F(PlayerPrefsTest, WithoutABackendAMemoryOneIsMadeOnFirstUse) {
    PlayerPrefs::SetBackend(nullptr);
    // This write is the first use after the backend was cleared. The store made for it has to stay
    // in place, or the read below would give 0 and not 3.
    PlayerPrefs::SetInt("k", 3);
    ASSERT_NE(PlayerPrefs::Backend(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_FALSE(PlayerPrefs::Save());  // memory is never durable
}

}  // namespace
