#include "core/date_tools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(DateToolsTest, StampsCountFromTheUnixEpochInSecondsOrMilliseconds) {
    // The same clock as the stamps: time() reads a coarser one that can lag a second boundary.
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const std::int64_t before = now();
    const std::int64_t seconds = DateTools::GetTimeStamp(1);
    const std::int64_t millis = DateTools::GetTimeStamp(0);
    const std::int64_t after = now();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after + 1);  // rounded, so up to half a second ahead
    EXPECT_GE(millis / 1000, before);
    EXPECT_LE(millis / 1000, after);
    EXPECT_GT(millis, 1'600'000'000'000);  // milliseconds, not seconds
}

// Stored dates come from outside the game: anything but plain digits in calendar range is
// refused, with no arithmetic on the numbers before their range is known.
TEST(DateToolsTest, OnlyDatesOfTheStoredShapeAndRangeAreRead) {
    const std::vector<std::string> unreadable{
        "",
        "garbage",
        "-2147483648-01-01 00:00:00",
        "2147483647-01-01 00:00:00",
        "2026-99999999999-01 00:00:00",
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-01-32 00:00:00",
        "2026-01-10 24:00:00",
        "2026-01-10 12:60:00",
        "2026-01-10 12:00:61",
        "2026-01-10 12:00:00 trailing",
        " 2026-01-10 12:00:00",
        "+2026-01-10 12:00:00",
        "2026-01-10T12:00:00",
        "99999999999999999999-01-01 00:00:00",
    };
    for (const std::string& text : unreadable) {
        EXPECT_FALSE(DateTools::ParseLocalDateTime(text)) << text;
        EXPECT_FALSE(DateTools::ParseLocalDay(text)) << text;
    }
    const auto stamp = DateTools::ParseLocalDateTime("2026-03-05 23:59:58");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(DateTools::LocalDateTime(*stamp), "2026-03-05 23:59:58");
    EXPECT_EQ(DateTools::ParseLocalDay("2026-03-05 23:59:58"), 20260305);
    EXPECT_EQ(DateTools::ParseLocalDay("2999-12-31"), 29991231);  // the date alone
    EXPECT_FALSE(DateTools::ParseLocalDateTime("2999-12-31"));
}

TEST(DateToolsTest, AClockOutsideWhatTheSystemClockHoldsIsRefusedAndTheClockKept) {
    ASSERT_TRUE(DateTools::SetFixedClock(1'800'000'000));
    for (const std::int64_t seconds : {std::int64_t{99999999999}, DateTools::kLatestClock + 1,
                                       DateTools::kEarliestClock - 1, INT64_MAX, INT64_MIN}) {
        EXPECT_FALSE(DateTools::SetFixedClock(seconds)) << seconds;
        EXPECT_EQ(DateTools::GetTimeStamp(1), 1'800'000'000);
    }
    EXPECT_TRUE(DateTools::SetFixedClock(DateTools::kLatestClock));
    EXPECT_TRUE(DateTools::SetFixedClock(DateTools::kEarliestClock));
    DateTools::SetClock({});
}

}  // namespace
