/*
 * Each frame while the orbit simulates, the periapsis moves by the decay rate and the argument by
 * the precession rate, both scaled by frame time and the orbit's own timeScale. Awake saves the
 * starting elements, which serve both as the reset target and as the fixed reference for the
 * period. The running flag lives in the orbit, so starting or stopping here starts or stops the
 * orbit too.
 */
#include "orbits/celestial_orbit_decay.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "orbits/kepler.h"

namespace CelestialMechanics {

void CelestialOrbitDecay::Awake() {
    orbit = gameObject().GetComponent<CelestialOrbit>();
    if (!orbit) {
        engine::Log::Warning("CelestialOrbitDecay on " + gameObject().name() + ": no CelestialOrbit to decay");
        return;
    }
    semiMajorAxisOriginal = orbit->periapsis();
    argumentOriginal = orbit->argument();
    periodOriginal = orbit->period();
}

void CelestialOrbitDecay::Update() {
    if (orbit && orbit->simulate()) UpdateSimulation();
}

void CelestialOrbitDecay::StartSimulation() {
    if (orbit) orbit->SetSimulate(true);
}

void CelestialOrbitDecay::StopSimulation() {
    if (orbit) orbit->SetSimulate(false);
}

void CelestialOrbitDecay::ResetSimulation() {
    if (!orbit) return;
    orbit->SetPeriapsis(semiMajorAxisOriginal);
    orbit->SetArgument(argumentOriginal);
    orbit->SetPeriod(periodOriginal);
}

void CelestialOrbitDecay::UpdateSimulation() {
    CelestialOrbit* target = orbit.get();
    if (!target) return;
    const float dt = world().clock().deltaTime();
    if (orbitDecay != 0.0) Decay(*target, static_cast<double>(dt));
    if (apsidalPrecession != 0.0f) {
        // A positive rate lowers the argument: from -179, a turn of 2 gives -181, which wraps to
        // 179.
        const float turn = apsidalPrecession * dt * static_cast<float>(target->timeScale);
        target->SetArgument(Kepler::WrapAngle(target->argument() - turn, -180.0f, 180.0f));
    }
}

void CelestialOrbitDecay::Decay(CelestialOrbit& target, double seconds) {
    const double q = target.periapsis() + orbitDecay * seconds * target.timeScale;
    target.SetPeriapsis(q);
    if (q <= 0.0) {
        // The saved elements overwrite the spent periapsis before the orbit stops.
        ResetSimulation();
        StopSimulation();
        return;
    }
    // Kepler's third law at constant eccentricity: periapses scale like semi-major axes.
    const double q0 = semiMajorAxisOriginal;
    // Working from the saved pair keeps rounding from building up over frames. A periapsis falling
    // from 1 to 0.25 takes a period of 10 to 1.25.
    target.SetPeriod(std::sqrt(periodOriginal * periodOriginal * q * q * q / (q0 * q0 * q0)));
}

}  // namespace CelestialMechanics
