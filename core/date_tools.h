#pragma once
// Unix time stamps, as the offline-earnings check stores them. The clock is the device's
// unless a test or a scenario sets another, so that "two hours later" can be played.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class DateTools {
public:
    DateTools() = delete;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Time since 1970-01-01 00:00:00 UTC: whole seconds when isSeconds is 1, else milliseconds.
    static std::int64_t GetTimeStamp(int isSeconds);
    // The clock the stamps read; an empty one gives the device's clock back.
    static void SetClock(Clock clock);
    // The clocks a test or scenario may set: what the system clock can hold (about 1678 to 2262).
    static constexpr std::int64_t kEarliestClock =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::min()).count() + 1;
    static constexpr std::int64_t kLatestClock =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count() - 1;
    // A clock standing at `seconds` after the epoch; false, keeping the clock, outside the range.
    static bool SetFixedClock(std::int64_t seconds);

    // Local calendar time, as the check-in and the wheels store it: "yyyy-MM-dd HH:mm:ss".
    static std::string LocalDateTime(std::int64_t seconds);
    // The stamp of such a text, or nothing when it cannot be read: every field plain digits
    // in its calendar range, nothing before or after.
    static std::optional<std::int64_t> ParseLocalDateTime(std::string_view text);
    // The same text's date as yyyymmdd, as LocalDay gives it; the date alone is enough.
    static std::optional<long> ParseLocalDay(std::string_view text);
    // The local date as yyyymmdd, so that whole calendar days compare as numbers.
    static long LocalDay(std::int64_t seconds);
};
