/*
 * Exercises the daily login claim kept in the player prefs: when a claim is open, how the day
 * count grows and restarts, and what a moved clock does. A test pins the DateTools clock with At,
 * asks IsKeepLoginDay, and then books the claim with SaveKeepLoginDay. Both the clock and the
 * stored claim outlive a single call, so the fixture clears the claim before each test and drops
 * the pinned clock after it.
 */
#include "rewards/my_achievement_helper.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/prefs_fixture.h"

namespace {

// Seconds of a local date and time, so the tests hold in any time zone.
std::int64_t LocalStamp(int year, int month, int day, int hour = 12) {
    std::tm local{};
    // The tm struct counts years from 1900 and months from 0, so March 2026 goes in as 126 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    // With -1, mktime works out itself whether summer time applies. The zero left by the
    // initialiser would mean standard time and could shift a summer stamp by an hour.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

class LoginDayTest : public FreshPrefsTest {
protected:
    void SetUp() override { MyAchievementHelper::ClearLoginDay(); }
    void TearDown() override { DateTools::SetClock({}); }
    static void At(int year, int month, int day, int hour = 12) {
        DateTools::SetFixedClock(LocalStamp(year, month, day, hour));
    }
};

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
    // The stored date is still that of the seventh claim: looking on day eight starts a new count
    // at 0 but books nothing.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PREF_LAST_LOGIN_DATE"), "2026-03-07 12:00:00");
}

TEST_F(LoginDayTest, MissedDaysKeepTheCount) {
    At(2026, 3, 1);
    MyAchievementHelper::SaveKeepLoginDay();
    // Two dates are skipped, yet the count stays at 1 instead of falling back to 0.
    At(2026, 3, 4);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
    EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), 1);
}

TEST_F(LoginDayTest, WholeDatesAreComparedNotTheDayOfTheMonth) {
    At(2026, 3, 5, 23);
    MyAchievementHelper::SaveKeepLoginDay();
    // Twenty-two hours back but still the same date, so no second claim opens. The next two checks
    // share the day number 5 with the claim and differ in month or year.
    At(2026, 3, 5, 1);
    EXPECT_FALSE(MyAchievementHelper::IsKeepLoginDay());
    At(2026, 4, 5);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
    At(2027, 3, 5);
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
}

// The clock moved either way after a claim: what each later start offers. A claim dated ahead
// of the clock is moved to now, so the calendar opens on the clock's next date, never twice
// on one date and never only when the clock has caught up with the stamp.
TEST_F(LoginDayTest, TheClockMovedEitherWayGivesOneClaimPerDateAndNoLockOut) {
    struct Visit {
        int year, month, day, hour;
        bool claimable;
    };
    struct Case {
        const char* name;
        std::vector<Visit> visits;  // each claims when it may
    };
    const std::vector<Case> cases{
        {"back one day",
         {{2026, 3, 10, 12, true}, {2026, 3, 9, 12, false}, {2026, 3, 9, 20, false}, {2026, 3, 10, 8, true},
          {2026, 3, 10, 9, false}}},
        {"forward ten years and back",
         {{2037, 1, 5, 12, true}, {2027, 1, 5, 12, false}, {2027, 1, 5, 23, false}, {2027, 1, 6, 1, true},
          {2027, 1, 6, 2, false}}},
        {"forward a day, as days pass",
         {{2026, 3, 10, 12, true}, {2026, 3, 11, 12, true}, {2026, 3, 11, 13, false}, {2026, 3, 13, 1, true}}},
        {"back a year then forward",
         {{2026, 6, 1, 12, true}, {2025, 6, 1, 12, false}, {2026, 6, 1, 13, true}, {2026, 6, 1, 14, false}}},
    };
    for (const Case& test : cases) {
        MyAchievementHelper::ClearLoginDay();
        for (size_t i = 0; i < test.visits.size(); ++i) {
            const Visit& visit = test.visits[i];
            At(visit.year, visit.month, visit.day, visit.hour);
            // No case makes more than three claims, so the count stays below seven and a claim
            // adds exactly one.
            const int before = MyAchievementHelper::KeepLoginDays();
            ASSERT_EQ(MyAchievementHelper::IsKeepLoginDay(), visit.claimable) << test.name << ", visit " << i;
            if (visit.claimable) MyAchievementHelper::SaveKeepLoginDay();
            EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), before + (visit.claimable ? 1 : 0)) << test.name;
        }
    }
}

TEST_F(LoginDayTest, AnUnreadableDateCountsAsNoClaim) {
    // Text that does not parse as a date must open the claim, or a damaged store would shut the
    // player out.
    engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "garbage");
    EXPECT_TRUE(MyAchievementHelper::IsKeepLoginDay());
}

}  // namespace
