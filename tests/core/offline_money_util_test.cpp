/*
 * Checks the payment for time away, which is worked out from a stored timestamp and the current
 * clock. The fixture pins the clock to kNow, so a stamp of kNow minus some seconds gives an exact
 * absence. CheckWithStamp stores the stamp, runs the check and turns the callback into an optional
 * that stays empty when nothing is paid. The last tests cover the amount's limits and the clock
 * override itself.
 */
#include "core/offline_money_util.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/prefs_fixture.h"

namespace {

using engine::PlayerPrefs;

constexpr std::int64_t kNow = 1'800'000'000;

class OfflineMoneyUtilTest : public FreshPrefsTest {
protected:
    OfflineMoneyUtilTest() { DateTools::SetFixedClock(kNow); }
    // The clock override outlives the test object, so the device's clock has to be given back
    // here.
    ~OfflineMoneyUtilTest() override { DateTools::SetClock(nullptr); }

    struct Paid {
        int amount = 0;
        int minutes = 0;
    };
    std::optional<Paid> CheckWithStamp(const std::string& stamp, int production) {
        PlayerPrefs::SetString(OfflineMoneyUtil::LAST_OPEN_TIMESTAMP, stamp);
        std::optional<Paid> paid;
        OfflineMoneyUtil::CheckOfflineMoneyEarning(production, [&](int amount, int minutes) {
            paid = Paid{amount, minutes};
        });
        return paid;
    }
    static std::string Ago(std::int64_t seconds) { return std::to_string(kNow - seconds); }
};

TEST_F(OfflineMoneyUtilTest, AnAbsencePaysItsShareOfProductionBetweenHalfAnHourAndFourHours) {
    struct Case {
        std::int64_t away;
        int production;
        int amount;
        int minutes;
    };
    // The amount is production times a twelfth of the seconds away: 5700 / 12 = 475, times 10 is
    // 4750. Only the paid time stops at four hours; the minutes report the whole absence.
    const Case cases[] = {
        {1800, 10, 1500, 30},             // half an hour: 150 s of production
        {7200, 10, 6000, 120},            // two hours
        {5700, 10, 4750, 95},             // 1 h 35 min
        {3 * 86400, 10, 12000, 4320},     // three days pay four hours' share
        {50LL * 365 * 86400, 10, 12000, 26280000},  // an absurd gap pays no more than the cap
    };
    for (const Case& c : cases) {
        const auto paid = CheckWithStamp(Ago(c.away), c.production);
        ASSERT_TRUE(paid.has_value()) << c.away;
        EXPECT_EQ(paid->amount, c.amount) << c.away;
        EXPECT_EQ(paid->minutes, c.minutes) << c.away;
        // Renewing the stamp keeps the same absence from being paid twice.
        EXPECT_EQ(PlayerPrefs::GetString(OfflineMoneyUtil::LAST_OPEN_TIMESTAMP), std::to_string(kNow));
    }
}

TEST_F(OfflineMoneyUtilTest, NothingIsPaidButTheStampIsRenewedForShortFutureOrUnreadableStamps) {
    // 1799 is one second short of the half hour that pays.
    const std::string stamps[] = {Ago(1799), "0", std::to_string(kNow + 3600), "yesterday", "", "12abc", "-500"};
    for (const std::string& stamp : stamps) {
        EXPECT_FALSE(CheckWithStamp(stamp, 10).has_value()) << stamp;
        EXPECT_EQ(PlayerPrefs::GetString(OfflineMoneyUtil::LAST_OPEN_TIMESTAMP), std::to_string(kNow)) << stamp;
    }
}

TEST_F(OfflineMoneyUtilTest, AFirstRunOnlyStoresTheStamp) {
    std::optional<int> paid;
    OfflineMoneyUtil::CheckOfflineMoneyEarning(10, [&](int amount, int) { paid = amount; });
    EXPECT_FALSE(paid.has_value());
    EXPECT_EQ(OfflineMoneyUtil::GetLastTimeStampSeconds(), kNow);
}

TEST_F(OfflineMoneyUtilTest, ALargeProductionSaturatesAtTheBalanceLimitInsteadOfWrappingNegative) {
    // 2 000 000 000 x 300 wraps in 32 bits; four hours of it is far beyond the balance.
    EXPECT_EQ(OfflineMoneyUtil::OfflineAmount(4 * 3600, 2'000'000'000), 2147483646);
    EXPECT_EQ(OfflineMoneyUtil::OfflineAmount(1800, 2'000'000'000), 2147483646);
    // 1800 / 12 = 150, and 150 x 7,000,000 still fits below the limit, so the result is exact.
    EXPECT_EQ(OfflineMoneyUtil::OfflineAmount(1800, 7'000'000), 1'050'000'000);
    EXPECT_EQ(OfflineMoneyUtil::OfflineAmount(3600, -5), 0);
}

TEST(DateToolsClockTest, ASetClockIsReadUntilTheDevicesClockIsGivenBack) {
    DateTools::SetFixedClock(1'700'000'000);
    EXPECT_EQ(DateTools::GetTimeStamp(1), 1'700'000'000);
    // The argument picks the unit: 1 gives seconds, 0 milliseconds.
    EXPECT_EQ(DateTools::GetTimeStamp(0), 1'700'000'000'000);
    DateTools::SetClock(nullptr);
    EXPECT_GT(DateTools::GetTimeStamp(1), 1'700'000'000);
}

}  // namespace
