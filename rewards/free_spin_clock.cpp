/*
 * Turns one stored date text into a countdown and formats it for display; SaveFreeSpin writes the
 * text that SecondsLeft parses, so the two have to keep the same date format.
 */
#include "rewards/free_spin_clock.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"

int FreeSpinClock::SecondsLeft(int interval) {
    const auto last = DateTools::ParseLocalDateTime(engine::PlayerPrefs::GetString(PRIZE_NEXT_FREE_TIMER));
    if (!last) return 0;
    const std::int64_t elapsed = DateTools::GetTimeStamp(1) - *last;
    // With an interval of 1200, 300 s elapsed leave 900, while a clock 50 s behind gives 1250, cut
    // to 1200.
    return static_cast<int>(std::clamp<std::int64_t>(interval - elapsed, 0, interval));
}

void FreeSpinClock::SaveFreeSpin() {
    engine::PlayerPrefs::SetString(PRIZE_NEXT_FREE_TIMER, DateTools::LocalDateTime(DateTools::GetTimeStamp(1)));
}

std::string FreeSpinClock::MinutesSeconds(int seconds) {
    if (seconds <= 0) return "00:00:00";
    // Minutes do not wrap at 60: 125 gives "02:05" and 3700 gives "61:40".
    return fmt::format("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

std::string FreeSpinClock::HoursMinutesSeconds(int seconds) {
    const int shown = std::max(seconds, 0);
    return fmt::format("{0:02}:{1:02}:{2:02}", shown / 3600, shown / 60 % 60, shown % 60);
}
