#pragma once
// The login-day rules of the daily check-in calendar: may it be shown today, and the count of
// days claimed in the current seven-day cycle. Dates are whole calendar dates in local time.
#include <string>

class MyAchievementHelper {
public:
    MyAchievementHelper() = delete;

    // True when nothing was claimed yet or the last claim lies on an earlier local date.
    // A claim dated after today shows nothing today and is moved to now, so one clock set
    // ahead never locks the calendar away and moving the clock either way never gives a
    // second claim on one day. Resets a finished cycle to 0.
    static bool IsKeepLoginDay();
    // Days claimed in the current cycle, 0 to 7.
    static int KeepLoginDays();
    // Records one claim now.
    static void SaveKeepLoginDay();
    // Forgets every claim, as on the first run of the game.
    static void ClearLoginDay();
};
