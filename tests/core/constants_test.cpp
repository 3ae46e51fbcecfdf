/*
 * Checks the small accessors that keep switches, the first-play flag, diamonds and the reward
 * allowance in the preferences. Each test starts from fresh preferences, writes through an
 * accessor or straight to a key, and reads back by the other way. Keys are often spelled out as
 * text, so renaming one, which would lose saved values, makes a test fail.
 */
#include "core/constants.h"

#include "engine/prefs/player_prefs.h"
#include "tests/core/prefs_fixture.h"

using engine::PlayerPrefs;

namespace {

using ConstantsTest = FreshPrefsTest;

TEST_F(ConstantsTest, FreshInstallHasSoundAndVibrationOnFirstPlayAndNothingToSpend) {
    EXPECT_TRUE(Constants::IsUseAudio());
    EXPECT_TRUE(Constants::IsUseViber());
    EXPECT_TRUE(Constants::IsFirstPlay());
    EXPECT_EQ(Constants::GetDiamondCount(), 0);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), 0);
}

// Values other than 1, even non-zero ones, read as off. The setters return the state they were
// given.
TEST_F(ConstantsTest, SwitchesAreOnOnlyForExactlyOne) {
    PlayerPrefs::SetInt(Constants::PREF_USE_AUDIO, 2);
    PlayerPrefs::SetInt(Constants::PREF_USE_VIBER, -1);
    EXPECT_FALSE(Constants::IsUseAudio());
    EXPECT_FALSE(Constants::IsUseViber());

    EXPECT_FALSE(Constants::SetUseAudio(false));
    // The fallback of -5 cannot be mistaken for a stored 0, so a missing write would show.
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_AUDIO", -5), 0);
    EXPECT_TRUE(Constants::SetUseAudio(true));
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_AUDIO", -5), 1);
    EXPECT_TRUE(Constants::SetUseViber(true));
    EXPECT_TRUE(Constants::IsUseViber());
}

// The flag runs opposite to its name: 1 means that the first play is over.
TEST_F(ConstantsTest, FirstPlayEndsWhenTheFlagIsStored) {
    Constants::NoFirstPlay();
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_IS_FIRST_PLAY", 0), 1);
    EXPECT_FALSE(Constants::IsFirstPlay());
    PlayerPrefs::SetInt(Constants::PREF_IS_FIRST_PLAY, 0);  // one opening variant writes 0 again
    EXPECT_TRUE(Constants::IsFirstPlay());
}

TEST_F(ConstantsTest, DiamondsAreSpentAfterAnInclusiveCheck) {
    Constants::SetDiamondCount(30);
    EXPECT_TRUE(Constants::CheckDiamondEnough(30));
    EXPECT_FALSE(Constants::CheckDiamondEnough(31));
    // Spending is adding a negative amount, after the caller has checked that there is enough.
    Constants::AddDiamondCount(-30);
    EXPECT_EQ(PlayerPrefs::GetInt("DIAMOND_COUNT", -1), 0);
    Constants::AddDiamondCount(120);
    EXPECT_EQ(Constants::GetDiamondCount(), 120);
}

TEST_F(ConstantsTest, DiamondAdditionWrapsInsteadOfOverflowing) {
    Constants::SetDiamondCount(2147483647);
    Constants::AddDiamondCount(1);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(Constants::GetDiamondCount(), -2147483647 - 1);
}

TEST_F(ConstantsTest, FreeRewardAllowanceIsStoredAsIs) {
    Constants::SetTodayFreeRewardNum(10);
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_TODAY_FREE_REWARD_COUNT", 0), 10);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), 10);
}

}  // namespace
