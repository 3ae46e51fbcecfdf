/*
 * Checks the daily login claim: whether one is due today, how many days have been counted, and
 * what saving a claim changes. Each test sets a fixed local date, asks, saves and asks again under
 * another date. The claim lives in the player prefs and the date comes from a shared clock, so the
 * count is cleared before a test and the clock is given back after it.
 */
#include "rewards/my_achievement_helper.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/prefs_fixture.h"

namespace {

// Seconds of a local date and time, so the tests hold in any time zone.
std::int64_t LocalStamp(int year, int month, int day, int hour = 12) {
    std::tm local{};
    // The C calendar counts years from 1900 and, on the next line, months from 0.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    // Lets mktime work out whether daylight saving holds on that date.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

class LoginDayTest : public FreshPrefsTest {
protected:
    void SetUp() override { MyAchievementHelper::ClearLoginDay(); }
    // An empty clock ends the fixed time, which would otherwise reach later tests.
    void TearDown() override { DateTools::SetClock({}); }
    static void At(int year, int month, int day, int hour = 12) {
        DateTools::SetFixedClock(LocalStamp(year, month, day, hour));
    }
};

// The count read before each save is one behind the day: on day 3 it is 2. After seven, the next
// date reads as 0 while the stored date is still that of 7 March.
TEST_F(LoginDayTest, AWeekOfClaimsCountsSevenDaysThenStartsAgain) {
    for (int day = 1; day <= 7; ++day) {
        At(2026, 3, day);
        ASSERT_TRUE(MyAchievementHelper::IsKeepLoginDay()) << "day " << day;
        EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), day - 1);
        MyAchievementHelper::SaveKeepLoginDay();
        EXPECT_FALSE(MyAchievementHelper::IsKeepLoginDay()) << "second open on day " << day;
    }
    EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), 7);
    At(2026, 3, 8);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
    EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("PREF_LAST_LOGIN_DATE"), "2026-03-07 12:00:00");
}

// Two days without a claim neither reset the count nor add to it.
TEST_F(LoginDayTest, MissedDaysKeepTheCount) {
    At(2026, 3, 1);
    MyAchievementHelper::SaveKeepLoginDay();
    At(2026, 3, 4);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
    EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), 1);
}

// Hours within one date make no difference, while 5 April and 5 March 2027 share the day number 5
// with the claim and still count as new.
TEST_F(LoginDayTest, WholeDatesAreComparedNotTheDayOfTheMonth) {
    At(2026, 3, 5, 23);
    MyAchievementHelper::SaveKeepLoginDay();
    At(2026, 3, 5, 1);
    EXPECT_FALSE(MyAchievementHelper::IsKeepLoginDay());
    At(2026, 4, 5);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
    At(2027, 3, 5);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
}

// Only a date later than the claimed one opens a new claim, so 9 March is refused and 11 March
// allowed.
TEST_F(LoginDayTest, SettingTheClockBackGivesNoSecondClaim) {
    At(2026, 3, 10);
    MyAchievementHelper::SaveKeepLoginDay();
    At(2026, 3, 9);
    EXPECT_FALSE(MyAchievementHelper::IsKeepLoginDay());
    At(2026, 3, 10, 20);
    EXPECT_FALSE(MyAchievementHelper::IsKeepLoginDay());
    At(2026, 3, 11);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
}

// A stored text that cannot be read must not lock the player out of claiming.
TEST_F(LoginDayTest, AnUnreadableDateCountsAsNoClaim) {
    engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "garbage");
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
}

}  // namespace
