#pragma once
// The wheels' free spin: the local time of the last one under "GIFT_NEXT_FREE_TIME", shared by
// the main wheel (a spin every 20 minutes) and the gift wheel (every four hours).
#include <string>

class FreeSpinClock {
public:
    FreeSpinClock() = delete;

    static constexpr const char* PRIZE_NEXT_FREE_TIMER = "GIFT_NEXT_FREE_TIME";

    // Seconds until the next free spin, from 0 to `interval`: a clock set back before the last
    // spin waits one interval at most, and the wait is never negative. Free when none is stored
    // or the stored time cannot be read.
    static int SecondsLeft(int interval);
    // A free spin taken now.
    static void SaveFreeSpin();
    // "mm:ss" for a wait, "00:00:00" at none.
    static std::string MinutesSeconds(int seconds);
    // "hh:mm:ss".
    static std::string HoursMinutesSeconds(int seconds);
};
