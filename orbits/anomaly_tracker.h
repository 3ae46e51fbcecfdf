#pragma once
// Follows one body's anomaly from frame to frame: each solve starts from the one before, so a
// body moving on as usual costs one evaluation of its equation a frame.
#include "orbits/kepler.h"

namespace CelestialMechanics {

class AnomalyTracker {
public:
    // Ellipses and hyperbolas only; throws as Kepler::ComputeEccentricAnomaly does.
    const Kepler::Anomaly& Solve(double meanAnomaly, double eccentricity);

private:
    Kepler::Anomaly last_{0.0, 1.0, 0.0};
    double mean_ = 0.0;
    double eccentricity_ = 0.0;
    bool known_ = false;
};

}  // namespace CelestialMechanics
