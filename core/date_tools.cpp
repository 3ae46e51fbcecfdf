/*
 * Makes time stamps from a replaceable clock and converts stamps to and from local calendar time.
 * Setting a clock changes only what GetTimeStamp returns; the conversions depend on their argument
 * and the device's time zone.
 */
#include "core/date_tools.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

DateTools::Clock& CurrentClock() {
    static DateTools::Clock clock;
    return clock;
}

std::tm LocalTime(std::int64_t seconds) {
    const auto at = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&at, &local);
    return local;
}

}  // namespace

std::int64_t DateTools::GetTimeStamp(int isSeconds) {
    const Clock& clock = CurrentClock();
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    // From a floating-point total, rounded to the nearest integer, as the stored stamps always were.
    const auto elapsed = now.time_since_epoch();
    // At 10.6 seconds after the epoch this gives 11 for isSeconds 1 and 10600 otherwise.
    const double total = isSeconds == 1 ? std::chrono::duration<double>(elapsed).count()
                                        : std::chrono::duration<double, std::milli>(elapsed).count();
    return std::llround(total);
}

void DateTools::SetClock(Clock clock) { CurrentClock() = std::move(clock); }

void DateTools::SetFixedClock(std::int64_t seconds) {
    const std::chrono::system_clock::time_point at{std::chrono::seconds(seconds)};
    SetClock([at] { return at; });
}

std::string DateTools::LocalDateTime(std::int64_t seconds) {
    const std::tm local = LocalTime(seconds);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::optional<std::int64_t> DateTools::ParseLocalDateTime(const std::string& text) {
    std::tm local{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                    &local.tm_min, &local.tm_sec) != 6) {
        return std::nullopt;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // Lets mktime work out daylight saving for that date; the zero left by the initialisation
    // would claim standard time and could shift summer stamps by an hour.
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    if (at == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(at);
}

long DateTools::LocalDay(std::int64_t seconds) {
    const std::tm local = LocalTime(seconds);
    // 5 March 2024 gives 20240305. The values order days but do not count them: 31 March to 1
    // April differs by 70.
    return (static_cast<long>(local.tm_year + 1900) * 100 + local.tm_mon + 1) * 100 + local.tm_mday;
}
