#pragma once
// Shrinks or grows the CelestialOrbit on the same object and turns its periapsis. The orbit's
// period follows Kepler's third law. An orbit that decays to nothing goes back to the
// elements it had when this component woke, and stops.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "orbits/celestial_orbit.h"
#include "orbits/i_simulation.h"

namespace CelestialMechanics {

class CelestialOrbitDecay : public engine::Component, public ISimulation {
public:
    engine::Ref<CelestialOrbit> orbit;  // found on wake
    double orbitDecay = 0.0;            // distance per simulated second; negative shrinks
    float apsidalPrecession = 0.0f;     // degrees per simulated second, taken off the argument

    // Saved on wake. The first holds the periapsis, whatever its name says.
    double semiMajorAxisOriginal = 0.0;
    float argumentOriginal = 0.0f;
    double periodOriginal = 0.0;

    void StartSimulation() override;
    void StopSimulation() override;
    void ResetSimulation() override;
    void UpdateSimulation() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Decay(CelestialOrbit& target, double seconds);
};

}  // namespace CelestialMechanics
