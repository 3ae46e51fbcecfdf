#include "core/date_tools.h"

#include <chrono>
#include <cmath>

std::int64_t DateTools::GetTimeStamp(int isSeconds) {
    // From a floating-point total, rounded to the nearest integer, as the stored stamps always were.
    const auto elapsed = std::chrono::system_clock::now().time_since_epoch();
    const double total = isSeconds == 1 ? std::chrono::duration<double>(elapsed).count()
                                        : std::chrono::duration<double, std::milli>(elapsed).count();
    return std::llround(total);
}
