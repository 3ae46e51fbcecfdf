#include "rewards/my_achievement_helper.h"

#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"

namespace {

constexpr const char* kLastLoginDate = "PREF_LAST_LOGIN_DATE";
constexpr const char* kKeepLoginDays = "PREF_KEEP_LOGIN_DAYS";
constexpr int kCycleDays = 7;

std::string Now() { return DateTools::LocalDateTime(DateTools::GetTimeStamp(1)); }

}  // namespace

bool MyAchievementHelper::IsKeepLoginDay() {
    // An unreadable date was set aside when the store was loaded and counts as no claim.
    if (const auto lastDay = DateTools::ParseLocalDay(engine::PlayerPrefs::GetString(kLastLoginDate))) {
        const long today = DateTools::LocalDay(DateTools::GetTimeStamp(1));
        if (today == *lastDay) return false;
        if (today < *lastDay) {
            // A claim stamped ahead of the clock: today pays nothing, and from tomorrow on the
            // calendar opens again instead of waiting for the clock to catch up.
            engine::PlayerPrefs::SetString(kLastLoginDate, Now());
            return false;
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
    engine::PlayerPrefs::SetString(kLastLoginDate, Now());
}

void MyAchievementHelper::ClearLoginDay() {
    engine::PlayerPrefs::SetString(kLastLoginDate, "");
    engine::PlayerPrefs::SetInt(kKeepLoginDays, 0);
}
