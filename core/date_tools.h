#pragma once
// Unix time stamps, as the offline-earnings check stores them. The clock is the device's
// unless a test or a scenario sets another, so that "two hours later" can be played.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class DateTools {
public:
    DateTools() = delete;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Time since 1970-01-01 00:00:00 UTC: whole seconds when isSeconds is 1, else milliseconds.
    static std::int64_t GetTimeStamp(int isSeconds);
    // The clock the stamps read; an empty one gives the device's clock back.
    static void SetClock(Clock clock);
    // A clock standing at `seconds` after the epoch.
    static void SetFixedClock(std::int64_t seconds);

    // Local calendar time, as the check-in and the wheels store it: "yyyy-MM-dd HH:mm:ss".
    static std::string LocalDateTime(std::int64_t seconds);
    // The stamp of such a text, or nothing when it cannot be read.
    static std::optional<std::int64_t> ParseLocalDateTime(const std::string& text);
    // The local date as yyyymmdd, so that whole calendar days compare as numbers.
    static long LocalDay(std::int64_t seconds);
};
