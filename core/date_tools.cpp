#include "core/date_tools.h"

#include <cmath>

namespace {

DateTools::Clock& CurrentClock() {
    static DateTools::Clock clock;
    return clock;
}

}  // namespace

std::int64_t DateTools::GetTimeStamp(int isSeconds) {
    const Clock& clock = CurrentClock();
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    // From a floating-point total, rounded to the nearest integer, as the stored stamps always were.
    const auto elapsed = now.time_since_epoch();
    const double total = isSeconds == 1 ? std::chrono::duration<double>(elapsed).count()
                                        : std::chrono::duration<double, std::milli>(elapsed).count();
    return std::llround(total);
}

void DateTools::SetClock(Clock clock) { CurrentClock() = std::move(clock); }

void DateTools::SetFixedClock(std::int64_t seconds) {
    const std::chrono::system_clock::time_point at{std::chrono::seconds(seconds)};
    SetClock([at] { return at; });
}
