/*
 * Turns the current time into stamps, and stamps into local date text or day numbers and back.
 * Stamps come from one replaceable clock held in a function-level static; while that is empty, the
 * system clock answers. Reading text goes through one strict field parser, after which the time
 * reader lets mktime apply the local zone, while the day reader uses the date fields directly.
 */
#include "core/date_tools.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

// Built on first use, so a call during static initialisation still finds a constructed, empty
// clock.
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
    const double total = isSeconds == 1 ? std::chrono::duration<double>(elapsed).count()
                                        : std::chrono::duration<double, std::milli>(elapsed).count();
    return std::llround(total);
}

void DateTools::SetClock(Clock clock) { CurrentClock() = std::move(clock); }

std::string DateTools::LocalDateTime(std::int64_t seconds) {
    const std::tm local = LocalTime(seconds);
    // Six ints of at most 11 characters, five separators and the terminator need 72 bytes, so even
    // extreme years fit.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

namespace {

// The six numbers of "yyyy-MM-dd HH:mm:ss", each read as plain digits and checked against its
// range, so that no stored text can carry a value past what the calendar arithmetic holds.
// With `timeOptional`, the date alone reads as its midnight.
std::optional<std::tm> ParseFields(std::string_view text, bool timeOptional) {
    struct Field {
        char after;
        int low, high;
    };
    // Second 60 admits a leap second; the '\0' entry marks the last field, which has no separator.
    static constexpr std::array<Field, 6> kFields{
        {{'-', 1, 9999}, {'-', 1, 12}, {' ', 1, 31}, {':', 0, 23}, {':', 0, 59}, {'\0', 0, 60}}};
    std::array<int, 6> values{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (size_t i = 0; i < kFields.size(); ++i) {
        // from_chars would accept a leading minus sign, so the first character must be a digit.
        if (at == end || *at < '0' || *at > '9') return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc() || values[i] < kFields[i].low || values[i] > kFields[i].high) return std::nullopt;
        at = next;
        // A bare date ends here after its third number, leaving the time fields at zero.
        if (kFields[i].after == '\0' || (i == 2 && timeOptional && at == end)) break;
        if (at == end || *at != kFields[i].after) return std::nullopt;
        ++at;
    }
    if (at != end) return std::nullopt;
    std::tm local{};
    local.tm_year = values[0] - 1900;
    local.tm_mon = values[1] - 1;
    local.tm_mday = values[2];
    local.tm_hour = values[3];
    local.tm_min = values[4];
    local.tm_sec = values[5];
    // A negative flag makes mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return local;
}

}  // namespace

std::optional<std::int64_t> DateTools::ParseLocalDateTime(std::string_view text) {
    auto local = ParseFields(text, false);
    if (!local) return std::nullopt;
    const std::time_t at = std::mktime(&*local);
    if (at == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(at);
}

std::optional<long> DateTools::ParseLocalDay(std::string_view text) {
    const auto local = ParseFields(text, true);
    if (!local) return std::nullopt;
    // For 2024-03-05, tm_year is 124 and tm_mon 2: 202400 + 2 + 1 = 202403, then times 100 plus 5
    // gives 20240305.
    return (static_cast<long>(local->tm_year + 1900) * 100 + local->tm_mon + 1) * 100 + local->tm_mday;
}

bool DateTools::SetFixedClock(std::int64_t seconds) {
    // Checked before the conversion below, which scales seconds to the clock's finer ticks and
    // could overflow.
    if (seconds < kEarliestClock || seconds > kLatestClock) return false;
    const std::chrono::system_clock::time_point at{std::chrono::seconds(seconds)};
    SetClock([at] { return at; });
    return true;
}

long DateTools::LocalDay(std::int64_t seconds) {
    const std::tm local = LocalTime(seconds);
    return (static_cast<long>(local.tm_year + 1900) * 100 + local.tm_mon + 1) * 100 + local.tm_mday;
}
