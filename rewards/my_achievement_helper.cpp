#include "rewards/my_achievement_helper.h"

#include <cstdio>

#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"

namespace {

constexpr const char* kLastLoginDate = "PREF_LAST_LOGIN_DATE";
constexpr const char* kKeepLoginDays = "PREF_KEEP_LOGIN_DAYS";
constexpr int kCycleDays = 7;

// yyyymmdd of a local date, so that dates compare as whole calendar days.
long DayKey(int year, int month, int day) { return (static_cast<long>(year) * 100 + month) * 100 + day; }

}  // namespace

bool MyAchievementHelper::IsKeepLoginDay() {
    const std::string last = engine::PlayerPrefs::GetString(kLastLoginDate);
    if (!last.empty()) {
        int year = 0, month = 0, day = 0;
        // An unreadable date counts as no claim rather than locking the calendar away.
        if (std::sscanf(last.c_str(), "%d-%d-%d", &year, &month, &day) == 3) {
            if (DateTools::LocalDay(DateTools::GetTimeStamp(1)) <= DayKey(year, month, day)) return false;
        }
    }
    if (engine::PlayerPrefs::GetInt(kKeepLoginDays, 1) >= kCycleDays) {
        engine::PlayerPrefs::SetInt(kKeepLoginDays, 0);
    }
    return true;
}

int MyAchievementHelper::KeepLoginDays() { return engine::PlayerPrefs::GetInt(kKeepLoginDays, 0); }

void MyAchievementHelper::SaveKeepLoginDay() {
    // Counted from the days the calendar shows, so a store that never had the count (no first
    // run on the map) claims day 1 as one day, not two.
    const int next = KeepLoginDays() + 1;
    engine::PlayerPrefs::SetInt(kKeepLoginDays, next <= kCycleDays ? next : 0);
    engine::PlayerPrefs::SetString(kLastLoginDate, DateTools::LocalDateTime(DateTools::GetTimeStamp(1)));
}

void MyAchievementHelper::ClearLoginDay() {
    engine::PlayerPrefs::SetString(kLastLoginDate, "");
    engine::PlayerPrefs::SetInt(kKeepLoginDays, 0);
}
