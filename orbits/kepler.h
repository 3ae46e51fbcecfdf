#pragma once
// Two-body orbit mathematics, called every frame for every moving body: nothing here
// allocates unless it fails.
//
// Conventions: y is up and an unoriented orbit lies in the x-z plane, true anomaly 0 on +x
// and growing towards +z. Anomalies are radians (double); orientation angles are degrees.
// Failures throw a KeplerError (see kepler_error.h) to the caller.
#include <cmath>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace CelestialMechanics {

class Kepler {
public:
    // Shared by the three Newton solvers.
    static inline int32_t maxIterations = 200;
    static inline double tolerance = 0.0001;

    // Brings angle into lower..upper. Values strictly inside come back untouched; a value on
    // either bound comes back as lower, one below lower by whole turns as upper.
    static float WrapAngle(float angle, float lower, float upper);
    static double WrapAngle(double angle, double lower, double upper);

    // Ry(-w) * Rx(i) * Ry(-o), angles in degrees.
    static glm::quat ComputeOrientation(float argument, float longitude, float inclination);
    static double ComputeSemiLatusRectum(double periapsis, double eccentricity);
    // Negative for hyperbolas, +infinity for a parabola.
    static double ComputeSemiMajorAxis(double periapsis, double eccentricity);
    // |from - to| / |period|; a zero period logs a warning and gives 0.
    static double ComputeRate(double period, double from, double to);

    // E for ellipses, the parabolic anomaly D for e = 1, the hyperbolic anomaly H for e > 1.
    static double ComputeEccentricAnomaly(double meanAnomaly, double eccentricity);
    static double ComputeTrueAnomaly(double eccentricAnomaly, double eccentricity);
    // These two are defined here so that an orbit's frame step, which calls both with the
    // same anomaly, takes its cosine and sine from one sincos call.
    static double ComputeRadius(double semiLatusRectum, double eccentricity, double trueAnomaly) {
        return semiLatusRectum / (1.0 + eccentricity * std::cos(trueAnomaly));
    }
    static glm::vec3 ComputePosition(double radius, double trueAnomaly) {
        return {static_cast<float>(radius * std::cos(trueAnomaly)), 0.0f,
                static_cast<float>(radius * std::sin(trueAnomaly))};
    }
    static glm::vec3 ComputeVelocity(double semiMajorAxis, double radius, double meanMotion,
                                     double eccentricAnomaly, double trueAnomaly, double eccentricity);

    // A solved anomaly with the two terms that place the body: cos and sin of E on an
    // ellipse, cosh and sinh of H on a hyperbola.
    struct Anomaly {
        double value;
        double cosine;
        double sine;
    };
    // Where a body sits on its conic, in the unoriented orbit's plane.
    struct Placement {
        glm::vec3 position;
        double radius;
    };
    // Ellipses (0 <= e < 1) and hyperbolas (e > 1) only. One Newton step from `guess`, taken
    // on the terms evaluated at the guess, so it costs one sincos (one exp) and ends more
    // accurate than the solvers' own answer. Nothing when the guess misses the tolerance.
    static std::optional<Anomaly> RefineAnomaly(double meanAnomaly, double eccentricity, double guess);
    // ComputeEccentricAnomaly's answer, refined as above. Throws as it does.
    static Anomaly SolveAnomaly(double meanAnomaly, double eccentricity);
    // A good guess for meanAnomaly from the anomaly solved at previousMean: a Newton step on
    // the previous slope, taken over the nearest way round on an ellipse.
    static double NextGuess(const Anomaly& previous, double previousMean, double meanAnomaly, double eccentricity);
    // The same place as ComputeTrueAnomaly, ComputeRadius and ComputePosition give, from the
    // anomaly's own terms with no further trigonometry.
    static Placement Place(double semiLatusRectum, double eccentricity, const Anomaly& anomaly);
    // ComputeTrueAnomaly from the anomaly's terms, one atan2; on an ellipse in its range for E
    // in [0, 2 pi].
    static double TrueAnomalyOf(double eccentricity, const Anomaly& anomaly);

    // Ry(alpha) * Rx(delta), degrees.
    static glm::quat ComputeAxis(float rightAscension, float declination);
    // axis * Ry(-angle), angle in degrees.
    static glm::quat ComputeRotation(const glm::quat& axis, double angle);

private:
    static double NewtonElliptical(double meanAnomaly, double eccentricity);
    static double NewtonParabolic(double meanAnomaly, double eccentricity);
    static double NewtonHyperbolic(double meanAnomaly, double eccentricity);
};

}  // namespace CelestialMechanics
