#include "orbits/anomaly_tracker.h"

namespace CelestialMechanics {

void AnomalyTracker::SolveAfresh(double meanAnomaly, double eccentricity) {
    known_ = false;  // a solve that throws leaves nothing to start from
    last_ = Kepler::SolveAnomaly(meanAnomaly, eccentricity);
}

}  // namespace CelestialMechanics
