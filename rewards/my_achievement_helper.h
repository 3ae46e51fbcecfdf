#pragma once
// The login-day rules of the daily check-in calendar: may it be shown today, and the count of
// days claimed in the current seven-day cycle. Dates are whole calendar dates in local time.
#include <string>

class MyAchievementHelper {
public:
    MyAchievementHelper() = delete;

    // True when nothing was claimed yet or the last claim lies on an earlier local date.
    // A clock set back before the last claim's date shows nothing, so moving the clock back
    // and forward never gives a second claim on one day. Resets a finished cycle to 0.
    static bool IsKeepLoginDay();
    // Days claimed in the current cycle, 0 to 7.
    static int KeepLoginDays();
    // Records one claim now.
    static void SaveKeepLoginDay();
    // Forgets every claim, as on the first run of the game.
    static void ClearLoginDay();
};
