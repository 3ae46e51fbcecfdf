#include "core/date_tools.h"

#include <gtest/gtest.h>

#include <chrono>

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

}  // namespace
