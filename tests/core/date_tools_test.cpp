#include "core/date_tools.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(DateToolsTest, StampsCountFromTheUnixEpochInSecondsOrMilliseconds) {
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t seconds = DateTools::GetTimeStamp(1);
    const std::int64_t millis = DateTools::GetTimeStamp(0);
    const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after + 1);  // rounded, so up to half a second ahead
    EXPECT_GE(millis / 1000, before);
    EXPECT_LE(millis / 1000, after);
    EXPECT_GT(millis, 1'600'000'000'000);  // milliseconds, not seconds
}

}  // namespace
