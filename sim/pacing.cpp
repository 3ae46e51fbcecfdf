/*
 * Turns a run's events and the set of bodies still locked into waits between openings and two
 * sentences for the report. OpeningsOf makes one entry per opening, PaceOf joins those of the same
 * moment, and both sentences are built on that result. ContentDone decides between a finished and
 * an unfinished run for both. The events must be in order of time, because a wait is the
 * difference from the opening before.
 */
#include "sim/pacing.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"

namespace {

constexpr double kHour = 3600.0;
// A run quiet for longer than this, and for twice its longest wait, has stalled.
constexpr double kQuietSeconds = 1800.0;
// Galaxy 6 never opens on the map: the journey's content ends with galaxy 5.
constexpr int kLastGalaxy = GameData::GalaxyCount - 1;

// Galaxies always count, a body only when it is not in the locked set; other kinds of event open
// nothing.
bool Opens(const RunEvent& e, const std::set<LockedBody>& locked) {
    if (e.kind == "galaxy") return true;
    return e.kind == "unlock" && !locked.contains({e.galaxy, e.body});
}

std::string Named(const RunEvent& e) {
    return e.kind == "galaxy" ? fmt::format("Galaxy {}", e.galaxy) : fmt::format("G{} {}", e.galaxy, e.name);
}

// The events of the last journey: after the last black hole.
std::vector<RunEvent> LastJourney(const std::vector<RunEvent>& events) {
    // Searches from the back. The base of the reverse iterator is the event just after the black
    // hole found; with none found it is the first event, so the whole run is the last journey.
    auto start = std::find_if(events.rbegin(), events.rend(), [](const RunEvent& e) { return e.kind == "blackhole"; });
    return {start.base(), events.end()};
}

// Whether the last journey opened every body of the last galaxy the map opens.
bool ContentDone(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked) {
    // A set, so a body with several unlock events counts once towards the total.
    std::set<int> bodies;
    for (const RunEvent& e : LastJourney(events)) {
        if (e.galaxy == kLastGalaxy && e.kind == "unlock" && Opens(e, locked)) bodies.insert(e.body);
    }
    return static_cast<int>(bodies.size()) == GameData::BodyCountOf(kLastGalaxy);
}

}  // namespace

std::vector<UnlockWait> OpeningsOf(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked) {
    std::vector<UnlockWait> openings;
    int journey = 1;
    double start = 0.0;
    double previous = 0.0;
    for (const RunEvent& e : events) {
        if (e.kind == "blackhole") {
            ++journey;
            // Waits do not reach across a black hole: both reference times restart at its moment.
            start = previous = e.seconds;
            continue;
        }
        // What a journey starts with was not waited for.
        if (!Opens(e, locked) || (journey > 1 && e.seconds == start)) continue;
        // With a journey begun at 7200, the last opening at 7500 and this one at 9000, sinceStart
        // is 1800 and waited is 1500.
        openings.push_back({journey, e.seconds, e.seconds - start, e.seconds - previous, Named(e)});
        previous = e.seconds;
    }
    return openings;
}

RunPace PaceOf(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked) {
    RunPace pace;
    for (const RunEvent& e : events) {
        pace.journeys += e.kind == "blackhole";
        // Unlike the waits, this count includes the bodies a later journey starts with.
        pace.bodiesUnlocked += e.kind == "unlock" && Opens(e, locked);
    }
    for (const UnlockWait& opening : OpeningsOf(events, locked)) {
        UnlockWait* last = pace.waits.empty() ? nullptr : &pace.waits.back();
        // The later opening of one moment has waited 0, so its name is added to the entry that
        // holds the real wait. The journey is compared too, to keep openings on either side of a
        // black hole apart.
        if (last && last->journey == opening.journey && last->seconds == opening.seconds) {
            last->what += " and " + opening.what;
        } else {
            pace.waits.push_back(opening);
        }
    }
    return pace;
}

// Takes its own copy to sort, so the caller's waits stay in the order they happened.
std::vector<UnlockWait> LongestFirst(std::vector<UnlockWait> waits) {
    std::stable_sort(waits.begin(), waits.end(), [](const UnlockWait& a, const UnlockWait& b) { return a.waited > b.waited; });
    return waits;
}

std::string ContentEndLine(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked, double endSeconds) {
    const RunPace pace = PaceOf(events, locked);
    if (pace.waits.empty()) return fmt::format("nothing opened in {:.2f} h", endSeconds / kHour);
    const UnlockWait& last = pace.waits.back();
    // Tested before the locked set, so a body still locked in an earlier galaxy does not turn a
    // finished journey into an unfinished one.
    if (ContentDone(events, locked)) {
        return fmt::format("last unlock at {:.2f} h; galaxy {} never opens", last.seconds / kHour, kLastGalaxy + 1);
    }
    if (!locked.empty()) {
        return fmt::format("last unlock at {:.2f} h ({}); the rest waits behind a reward video", last.seconds / kHour,
                           last.what);
    }
    return fmt::format("last unlock at {:.2f} h ({}); the run ended at {:.2f} h, before the content did",
                       last.seconds / kHour, last.what, endSeconds / kHour);
}

std::string StallLine(const std::vector<RunEvent>& events, const std::set<LockedBody>& locked, bool videos,
                      double endSeconds) {
    if (!locked.empty()) {
        // Names one body even when several are locked: the first in the set's order.
        const LockedBody body = *locked.begin();
        std::string name = fmt::format("body {}", body.body);
        for (const RunEvent& e : events) {
            // The name comes from the body's own unlock event, which is recorded even though it
            // does not count as an opening; without one the number stands in.
            if (e.kind == "unlock" && e.galaxy == body.galaxy && e.body == body.body) name = e.name;
        }
        return fmt::format("stalled at galaxy {}, {}: its unlock needs a reward video, and {}", body.galaxy, name,
                           videos ? "the run ended before one was watched" : "this run declines videos");
    }
    const RunPace pace = PaceOf(events, locked);
    // A run that opened nothing has no last opening to measure from, and one that reached the end
    // of the content is quiet for good reason; neither counts as stalled here.
    if (pace.waits.empty() || ContentDone(events, locked)) return {};
    double longest = 0.0;
    for (const UnlockWait& wait : pace.waits) longest = std::max(longest, wait.waited);
    const UnlockWait& last = pace.waits.back();
    const double quiet = endSeconds - last.seconds;
    // The limit grows with the run's own pace: a longest wait of 600 s keeps it at 1800 s, one of
    // 1200 s raises it to 2400 s. A quiet time exactly at the limit is not yet a stall.
    if (quiet <= std::max(kQuietSeconds, 2.0 * longest)) return {};
    int galaxy = 0;
    for (const RunEvent& e : events) {
        // Later events overwrite earlier ones, leaving the galaxy of the latest event up to the
        // last opening.
        if (e.seconds <= last.seconds && (e.kind == "galaxy" || e.kind == "unlock")) galaxy = e.galaxy;
    }
    return fmt::format("stalled at galaxy {} after {}: nothing opened in the last {:.2f} h", galaxy, last.what,
                       quiet / kHour);
}
