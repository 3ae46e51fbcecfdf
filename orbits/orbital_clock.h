#pragma once
// Sets the phase of four orbits from the local wall-clock time, once, when it starts. How
// fast each then turns is that orbit's own period.
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "orbits/celestial_orbit.h"

namespace CelestialMechanics {

struct WallClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static WallClockTime Now();
};

class OrbitalClock : public engine::Component {
public:
    engine::Ref<CelestialOrbit> seconds;
    engine::Ref<CelestialOrbit> minutes;
    engine::Ref<CelestialOrbit> hours;
    engine::Ref<CelestialOrbit> days;

    // Where the time is read from; the local clock unless a test sets another.
    std::function<WallClockTime()> wallClock = WallClockTime::Now;

    // Mean anomalies from the time, then a reset of each orbit in the order above.
    void SetPhases(const WallClockTime& time);

protected:
    void Start() override;
};

}  // namespace CelestialMechanics
