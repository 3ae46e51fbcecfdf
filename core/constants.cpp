#include "core/constants.h"

#include <fmt/format.h>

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

// Decimal digits of a magnitude, at least one.
int DigitCount(std::uint64_t magnitude) {
    int digits = 1;
    for (; magnitude >= 10; magnitude /= 10) ++digits;
    return digits;
}

std::uint64_t PowerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// magnitude / 10^shift in hundredths, rounded half up in whole numbers (no binary fractions).
std::uint64_t Hundredths(std::uint64_t magnitude, int shift) {
    if (shift <= 2) return magnitude * PowerOfTen(2 - shift);
    const std::uint64_t unit = PowerOfTen(shift - 2);
    return (magnitude + unit / 2) / unit;
}

// "1.23", "1.2", "12" from hundredths.
std::string HundredthsText(std::uint64_t hundredths) {
    const std::uint64_t cents = hundredths % 100;
    std::string text = std::to_string(hundredths / 100);
    if (cents == 0) return text;
    return cents % 10 == 0 ? fmt::format("{}.{}", text, cents / 10) : fmt::format("{}.{:02}", text, cents);
}

// The count times 1000^base as a mantissa with two decimals and a power of ten that is a
// multiple of `step` (1: scientific, 3: engineering). Below the first suffix step (at most
// 9 999 single atoms) the count shows as it is, as the suffixes show it.
std::string FormatWithExponent(int num, long long base, int step) {
    const bool negative = num < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(num))
                                             : static_cast<std::uint64_t>(num);
    if (magnitude == 0 || (base == 0 && magnitude <= 9999)) return std::to_string(num);
    int shift = (DigitCount(magnitude) - 1) / step * step;
    std::uint64_t hundredths = Hundredths(magnitude, shift);
    // Rounding up to the next power (9.999e4 to 10e4) moves to the next exponent.
    if (hundredths >= 100 * PowerOfTen(step)) hundredths = Hundredths(magnitude, shift += step);
    return fmt::format("{}{}e{}", negative ? "-" : "", HundredthsText(hundredths), shift + 3 * base);
}

std::string FormatIn(int num, long long base, NumberNotation notation) {
    switch (notation) {
        case NumberNotation::Scientific: return FormatWithExponent(num, base, 1);
        case NumberNotation::Engineering: return FormatWithExponent(num, base, 3);
        case NumberNotation::Suffixes: break;
    }
    return FormatWithBase(num, base);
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

std::string Constants::FormatBigMoney(int num, int moneyLevel, NumberNotation notation) {
    return FormatIn(num, moneyLevel, notation);
}

std::string Constants::FormatBigMoneyListItem(int num, int galaxy, NumberNotation notation) {
    return FormatIn(num, static_cast<long long>(galaxy) - 1, notation);
}

std::string Constants::FormatAtoms(double atoms, NumberNotation notation) {
    if (!std::isfinite(atoms)) atoms = 0.0;
    double count = std::trunc(atoms);
    int level = 0;
    for (; std::fabs(count) > 2147483646.0; ++level) count = std::trunc(count / 1000.0);
    return FormatIn(static_cast<int>(count), level, notation);
}

bool Constants::IsChinaMainland() { return UtcOffsetHours() == "+8" && SystemLanguage::IsChineseSimplified(); }
