/*
 * Measures the absence between two checks from a stored stamp and hands the resulting payout to a
 * callback. A check reads the clock once and uses that value both for the absence and for the new
 * stamp, so no time is lost or paid twice between them.
 */
#include "core/offline_money_util.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/clamp_to_int.h"
#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

namespace {

constexpr float kMinHours = 0.5f;
constexpr float kMaxHours = 4.0f;
constexpr std::int64_t kSecondsPerHourOfPay = 300;
constexpr int kBalanceLimit = 2147483646;

}  // namespace

std::int64_t OfflineMoneyUtil::GetLastTimeStampSeconds() {
    const std::string text = PlayerPrefs::GetString(LAST_OPEN_TIMESTAMP, "0");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit, so the end test is what refuses
    // text such as "123abc".
    const bool read = error == std::errc{} && end == text.data() + text.size();
    return read && value > 0 ? value : 0;
}

void OfflineMoneyUtil::SaveLastTimeStampSeconds() {
    PlayerPrefs::SetString(LAST_OPEN_TIMESTAMP, std::to_string(DateTools::GetTimeStamp(1)));
}

int OfflineMoneyUtil::OfflineAmount(std::int64_t awaySeconds, int production) {
    // Six hours away is cut to 4.0; at a production of 10 that pays 4 * 3000 = 12000.
    const float hours = std::clamp(static_cast<float>(awaySeconds) / 3600.0f, kMinHours, kMaxHours);
    // The product in 64 bits: 300 s of a large production does not fit an int.
    const auto perHour = static_cast<float>(static_cast<std::int64_t>(production) * kSecondsPerHourOfPay);
    const double amount = std::nearbyint(static_cast<double>(hours * perHour));
    return std::clamp(ClampToInt(amount), 0, kBalanceLimit);
}

int OfflineMoneyUtil::AwayMinutes(std::int64_t awaySeconds) {
    // Part minutes are dropped: 1859 s reads as 30.
    return std::max(0, ClampToInt(std::trunc(static_cast<double>(static_cast<float>(awaySeconds) / 60.0f))));
}

void OfflineMoneyUtil::CheckOfflineMoneyEarning(int production, const ShowMoney& showMoneyCallback) {
    const std::int64_t now = DateTools::GetTimeStamp(1);
    const std::int64_t last = GetLastTimeStampSeconds();
    // A stamp in the future (the clock was set back) pays nothing; the stamp below renews it.
    if (last != 0 && now >= last && now - last >= MinAwaySeconds && showMoneyCallback) {
        const std::int64_t away = now - last;
        showMoneyCallback(OfflineAmount(away, production), AwayMinutes(away));
    }
    // Stored even when nothing was paid, so two absences of 20 minutes never add up to a paid 40.
    PlayerPrefs::SetString(LAST_OPEN_TIMESTAMP, std::to_string(now));
}
