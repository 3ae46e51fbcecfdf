#include "rewards/my_achievement_helper.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"

namespace {

constexpr const char* kLastLoginDate = "PREF_LAST_LOGIN_DATE";
constexpr const char* kKeepLoginDays = "PREF_KEEP_LOGIN_DAYS";
constexpr int kCycleDays = 7;

std::tm LocalNow() {
    const std::time_t now = static_cast<std::time_t>(DateTools::GetTimeStamp(1));
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// yyyymmdd of a local date, so that dates compare as whole calendar days.
long DayKey(int year, int month, int day) { return (static_cast<long>(year) * 100 + month) * 100 + day; }

}  // namespace

bool MyAchievementHelper::IsKeepLoginDay() {
    const std::string last = engine::PlayerPrefs::GetString(kLastLoginDate);
    if (!last.empty()) {
        int year = 0, month = 0, day = 0;
        // An unreadable date counts as no claim rather than locking the calendar away.
        if (std::sscanf(last.c_str(), "%d-%d-%d", &year, &month, &day) == 3) {
            const std::tm now = LocalNow();
            if (DayKey(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday) <= DayKey(year, month, day)) {
                return false;
            }
        }
    }
    if (engine::PlayerPrefs::GetInt(kKeepLoginDays, 1) >= kCycleDays) {
        engine::PlayerPrefs::SetInt(kKeepLoginDays, 0);
    }
    return true;
}

int MyAchievementHelper::KeepLoginDays() { return engine::PlayerPrefs::GetInt(kKeepLoginDays, 0); }

void MyAchievementHelper::SaveKeepLoginDay() {
    const int next = engine::PlayerPrefs::GetInt(kKeepLoginDays, 1) + 1;
    engine::PlayerPrefs::SetInt(kKeepLoginDays, next <= kCycleDays ? next : 0);
    const std::tm now = LocalNow();
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1,
                  now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    engine::PlayerPrefs::SetString(kLastLoginDate, text);
}

void MyAchievementHelper::ClearLoginDay() {
    engine::PlayerPrefs::SetString(kLastLoginDate, "");
    engine::PlayerPrefs::SetInt(kKeepLoginDays, 0);
}
