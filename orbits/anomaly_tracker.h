#pragma once
// Follows one body's anomaly from frame to frame: each solve starts from the one before, so a
// body moving on as usual costs one evaluation of its equation a frame.
#include <optional>

#include "orbits/kepler.h"

namespace CelestialMechanics {

class AnomalyTracker {
public:
    // Ellipses and hyperbolas only; throws as Kepler::ComputeEccentricAnomaly does. Inline:
    // it is most of an orbit's frame.
    const Kepler::Anomaly& Solve(double meanAnomaly, double eccentricity) {
        std::optional<Kepler::Anomaly> refined;
        if (known_ && eccentricity == eccentricity_) {
            refined = Kepler::RefineAnomaly(meanAnomaly, eccentricity, Kepler::NextGuess(last_, mean_, meanAnomaly, eccentricity));
        }
        if (refined) {
            last_ = *refined;
        } else {
            SolveAfresh(meanAnomaly, eccentricity);
        }
        mean_ = meanAnomaly;
        eccentricity_ = eccentricity;
        known_ = true;
        return last_;
    }

    // The last solve and the eccentricity it was for.
    const Kepler::Anomaly& last() const { return last_; }
    double eccentricity() const { return eccentricity_; }

private:
    void SolveAfresh(double meanAnomaly, double eccentricity);

    Kepler::Anomaly last_{0.0, 1.0, 0.0};
    double mean_ = 0.0;
    double eccentricity_ = 0.0;
    bool known_ = false;
};

}  // namespace CelestialMechanics
