#pragma once
// 32-bit sums that stop at the ends of the range instead of overflowing, for the few places
// where a hostile record could otherwise carry a value past them.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The statistics' 64-bit counters: a hostile record at the top of the range stays there.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
