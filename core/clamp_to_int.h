#pragma once
// Float to int without the undefined behaviour of an out-of-range conversion: NaN is 0, and
// values beyond the int range stop at its ends.
#include <climits>

inline int ClampToInt(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
