#pragma once
// Earnings while the game was closed: the time stamp of the last check in the store, and what
// an absence pays. Half an hour away pays 150 s of production, an hour 300 s, four hours or more
// 1200 s. Every check stores the new stamp, so only the absence since the last one counts.
#include <cstdint>
#include <functional>
#include <string_view>

class OfflineMoneyUtil {
public:
    OfflineMoneyUtil() = delete;

    static constexpr std::string_view LAST_OPEN_TIMESTAMP = "last_open_timestamp";
    static constexpr std::int64_t MinAwaySeconds = 1800;

    // Called with (amount, minutes away) when there is something to pay.
    using ShowMoney = std::function<void(int moneyCount, int minuteCount)>;

    // Checks the absence against `production` atoms per second, calls back when it pays, and
    // always stores the new stamp.
    static void CheckOfflineMoneyEarning(int production, const ShowMoney& showMoneyCallback);
    // The stored stamp; absent, unreadable or negative text reads as 0 (never checked).
    static std::int64_t GetLastTimeStampSeconds();
    static void SaveLastTimeStampSeconds();

    // What `awaySeconds` pay at `production`: 64-bit, never negative, at most the balance limit.
    static int OfflineAmount(std::int64_t awaySeconds, int production);
    static int AwayMinutes(std::int64_t awaySeconds);
};
