/*
 * Turns the local time of day into start angles for four orbits and resets them. Start takes the
 * time from wallClock when one is set, else from the system clock, and hands it to SetPhases,
 * which writes the angles before any reset. An orbit that is not set is skipped.
 */
#include "orbits/orbital_clock.h"

#include <chrono>
#include <ctime>

namespace CelestialMechanics {
namespace {

void SetPhase(CelestialOrbit* orbit, float degrees) {
    if (orbit) orbit->meanAnomaly = degrees;
}

void Reset(CelestialOrbit* orbit) {
    if (orbit) orbit->ResetSimulation();
}

}  // namespace

WallClockTime WallClockTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millisecond)};
}

// Worked in single precision like the rest of the dial; the days hand goes round twice a day.
void OrbitalClock::SetPhases(const WallClockTime& time) {
    // Each orbit is placed by the unit below its name, as a share of that unit's full count: 500
    // milliseconds put the seconds orbit at 180 degrees.
    SetPhase(seconds.get(), static_cast<float>(time.millisecond) / 1000.0f * 360.0f);
    SetPhase(minutes.get(), static_cast<float>(time.second) / 60.0f * 360.0f);
    SetPhase(hours.get(), static_cast<float>(time.minute) / 60.0f * 360.0f);
    SetPhase(days.get(), static_cast<float>(time.hour) / 24.0f * 720.0f);
    for (CelestialOrbit* orbit : {seconds.get(), minutes.get(), hours.get(), days.get()}) Reset(orbit);
}

void OrbitalClock::Start() { SetPhases(wallClock ? wallClock() : WallClockTime::Now()); }

}  // namespace CelestialMechanics
