#include "orbits/anomaly_tracker.h"

#include <optional>

namespace CelestialMechanics {

const Kepler::Anomaly& AnomalyTracker::Solve(double meanAnomaly, double eccentricity) {
    std::optional<Kepler::Anomaly> refined;
    if (known_ && eccentricity == eccentricity_) {
        refined = Kepler::RefineAnomaly(meanAnomaly, eccentricity, Kepler::NextGuess(last_, mean_, meanAnomaly, eccentricity));
    }
    known_ = false;  // a solve that throws leaves nothing to start from
    last_ = refined ? *refined : Kepler::SolveAnomaly(meanAnomaly, eccentricity);
    mean_ = meanAnomaly;
    eccentricity_ = eccentricity;
    known_ = true;
    return last_;
}

}  // namespace CelestialMechanics
