#include "core/constants.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

#include "core/game_data.h"
#include "core/system_language.h"
#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

namespace {

bool StoreSwitch(std::string_view key, bool use) {
    PlayerPrefs::SetInt(key, use ? 1 : 0);
    return use;
}

// Rounds to two decimals the way the amounts were always shown: scale by 100 in double
// precision, round exact midpoints to the even neighbour, scale back.
double RoundToCents(double value) {
    const double scaled = value * 100.0;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;  // exact: both lie within one power of two
    if (fraction > 0.5) return (below + 1.0) / 100.0;
    if (fraction < 0.5) return below / 100.0;
    return (std::fmod(below, 2.0) == 0.0 ? below : below + 1.0) / 100.0;
}

// Shortest text that reads back as the same number, never with an exponent.
std::string ShortestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Wide, so that a level read from the store plus a step cannot overflow.
std::string_view Suffix(long long level) {
    if (level < 0 || level >= static_cast<long long>(Constants::MoneyLevelKey.size())) return {};
    return Constants::MoneyLevelKey[static_cast<size_t>(level)];
}

// The value is widened from exactly the float the step produced.
std::string Show(float value, long long suffixLevel) {
    return ShortestText(RoundToCents(static_cast<double>(value))) + std::string(Suffix(suffixLevel));
}

// The steps compare the integer first, then its single-precision value, and divide in
// single precision.
std::string FormatWithBase(int num, long long base) {
    const float f = static_cast<float>(num);
    if (num <= 9999) return Show(f, base);
    if (num <= 999999) return Show(f / 1000.0f, base + 1);
    if (f < 1000000000.0f) return Show(f / 1000000.0f, base + 2);
    return Show(f / 1000000000.0f, base + 3);
}

// The local UTC offset in signed whole hours, no leading zero ("+8", "-5", "+0").
std::string UtcOffsetHours() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long hours = local.tm_gmtoff / 3600;
    return (local.tm_gmtoff < 0 ? "-" : "+") + std::to_string(std::labs(hours));
}

}  // namespace

int Constants::GetDiamondCount() { return PlayerPrefs::GetInt(DIAMOND_COUNT, 0); }

void Constants::SetDiamondCount(int count) { PlayerPrefs::SetInt(DIAMOND_COUNT, count); }

void Constants::AddDiamondCount(int number) {
    // Wraps like the 32-bit counter it is, instead of overflowing.
    const auto sum = static_cast<std::uint32_t>(GetDiamondCount()) + static_cast<std::uint32_t>(number);
    SetDiamondCount(static_cast<int>(sum));
}

bool Constants::CheckDiamondEnough(int number) { return GetDiamondCount() >= number; }

bool Constants::IsUseAudio() { return PlayerPrefs::GetInt(PREF_USE_AUDIO, 1) == 1; }

bool Constants::SetUseAudio(bool use) { return StoreSwitch(PREF_USE_AUDIO, use); }

bool Constants::IsUseViber() { return PlayerPrefs::GetInt(PREF_USE_VIBER, 1) == 1; }

bool Constants::SetUseViber(bool use) { return StoreSwitch(PREF_USE_VIBER, use); }

bool Constants::IsFirstPlay() { return PlayerPrefs::GetInt(PREF_IS_FIRST_PLAY, 0) == 0; }

void Constants::NoFirstPlay() { PlayerPrefs::SetInt(PREF_IS_FIRST_PLAY, 1); }

int Constants::GetTodayFreeRewardNum() { return PlayerPrefs::GetInt(PREF_TODAY_FREE_REWARD_COUNT, 0); }

void Constants::SetTodayFreeRewardNum(int freeCount) { PlayerPrefs::SetInt(PREF_TODAY_FREE_REWARD_COUNT, freeCount); }

std::string Constants::FormatBigMoney(int num, int moneyLevel) { return FormatWithBase(num, moneyLevel); }

std::string Constants::FormatBigMoneyListItem(int num, int galaxy) {
    return FormatWithBase(num, static_cast<long long>(galaxy) - 1);
}

bool Constants::IsChinaMainland() { return UtcOffsetHours() == "+8" && SystemLanguage::IsChineseSimplified(); }
