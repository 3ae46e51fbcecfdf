#pragma once
// A run's pace read off its events: how long the player waited before each body and galaxy
// opened, where the content ran out, and where the run stalled and why. A body that came onto
// the list but waited for its reward video to the end of the run never counts as opened.
#include <set>
#include <string>
#include <vector>

#include "sim/run_record.h"

struct UnlockWait {
    int journey = 1;         // 1, and one more after every black hole
    double seconds = 0.0;    // when it opened, since the run began
    double sinceStart = 0.0;  // when it opened, since its journey began
    double waited = 0.0;     // since the opening before it in the journey, or the journey's start
    std::string what;        // "G3 Cinder", "Galaxy 4", or both where they opened together
};

struct RunPace {
    std::vector<UnlockWait> waits;  // in the order they happened
    int bodiesUnlocked = 0;
    int journeys = 1;
};

// Every body and galaxy that opened, one by one, but what a journey after a black hole starts with.
std::vector<UnlockWait> OpeningsOf(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked);
// The openings with what opened at one moment as one wait.
RunPace PaceOf(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked);
// The waits, longest first (the earlier of equal waits first).
std::vector<UnlockWait> LongestFirst(std::vector<UnlockWait> waits);

// Where the content ends, from the run: "last unlock at 2.05 h; galaxy 6 never opens" once
// the last galaxy the map opens has all its bodies, else when the last body opened and that
// the run ended before the content did.
std::string ContentEndLine(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked, double endSeconds);
// "stalled at galaxy 1, Neptune: its unlock needs a reward video, and this run declines
// videos", or a run quiet for long after its last opening; empty when the run did not stall.
std::string StallLine(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked, bool videos,
                      double endSeconds);
