#pragma once
// Two-body orbit mathematics, called every frame for every moving body: nothing here
// allocates unless it fails.
//
// Conventions: y is up and an unoriented orbit lies in the x-z plane, true anomaly 0 on +x
// and growing towards +z. Anomalies are radians (double); orientation angles are degrees.
// Failures throw a KeplerError (see kepler_error.h) to the caller.
#include <cmath>
#include <cstdint>
#include <numbers>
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
    // The conic's semi-axes (a and b; on a hyperbola |a|), which turn an anomaly's terms into
    // a place; kept by an orbit while its shape stays.
    struct Axes {
        double major;
        double minor;
    };
    static Axes ComputeAxes(double semiLatusRectum, double eccentricity);
    // The same place as ComputeTrueAnomaly, ComputeRadius and ComputePosition give, from the
    // anomaly's own terms with no further trigonometry.
    static Placement Place(const Axes& axes, double eccentricity, const Anomaly& anomaly);
    // ComputeTrueAnomaly from the anomaly's terms, one atan2; on an ellipse in its range for E
    // in [0, 2 pi].
    static double TrueAnomalyOf(double eccentricity, const Anomaly& anomaly);

    // Ry(alpha) * Rx(delta), degrees.
    static glm::quat ComputeAxis(float rightAscension, float declination);
    // axis * Ry(-angle), angle in degrees.
    static glm::quat ComputeRotation(const glm::quat& axis, double angle);

private:
    // Kepler's equation at x, with the terms of x that place the body.
    struct Evaluation {
        Anomaly at;
        double residual;
        double slope;
    };
    static Evaluation Evaluate(double meanAnomaly, double eccentricity, double x);
    static Anomaly Step(const Evaluation& point, double meanAnomaly, double eccentricity);

    static double NewtonElliptical(double meanAnomaly, double eccentricity);
    static double NewtonParabolic(double meanAnomaly, double eccentricity);
    static double NewtonHyperbolic(double meanAnomaly, double eccentricity);
};

// The frame step of a followed orbit, defined here so that the orbit's update inlines it
// whole; only the solvers behind it stay out of line.

// The same residuals as the solvers compute, so a solver's answer passes the same test here.
inline Kepler::Evaluation Kepler::Evaluate(double meanAnomaly, double eccentricity, double x) {
    const double m = meanAnomaly;
    const double e = eccentricity;
    if (e < 1.0) {
        const double sine = std::sin(x);
        const double cosine = std::cos(x);
        return {{x, cosine, sine}, x - e * sine - m, 1.0 - e * cosine};
    }
    const double grow = std::exp(x);
    const double shrink = 1.0 / grow;
    return {{x, 0.5 * (grow + shrink), 0.5 * (grow - shrink)}, e * 0.5 * (grow - shrink) - x - m, e * 0.5 * (grow + shrink) - 1.0};
}

// One Newton step, carried to the terms by the angle-sum rules; a step this small needs only
// the first terms of the series of the step's own sine and cosine (or sinh and cosh).
inline Kepler::Anomaly Kepler::Step(const Evaluation& point, double meanAnomaly, double eccentricity) {
    const double d = -point.residual / point.slope;
    if (!(std::abs(d) < 1e-3)) return Evaluate(meanAnomaly, eccentricity, point.at.value + d).at;
    const double d2 = d * d;
    const double sign = eccentricity < 1.0 ? -1.0 : 1.0;
    const double cosD = 1.0 + sign * 0.5 * d2;
    const double sinD = d * (1.0 + sign * d2 * (1.0 / 6.0));
    const Anomaly& a = point.at;
    return {a.value + d, a.cosine * cosD + sign * a.sine * sinD, a.sine * cosD + a.cosine * sinD};
}

inline std::optional<Kepler::Anomaly> Kepler::RefineAnomaly(double meanAnomaly, double eccentricity, double guess) {
    const Evaluation point = Evaluate(meanAnomaly, eccentricity, guess);
    if (maxIterations < 1 || !(std::abs(point.residual) < tolerance)) return std::nullopt;
    return Step(point, meanAnomaly, eccentricity);
}

inline double Kepler::NextGuess(const Anomaly& previous, double previousMean, double meanAnomaly, double eccentricity) {
    const double e = eccentricity;
    const double slope = e < 1.0 ? 1.0 - e * previous.cosine : e * previous.cosine - 1.0;
    const double moved = meanAnomaly - previousMean;
    // On an ellipse whole turns move both anomalies alike; only the rest bends.
    double bent = moved;
    if (e < 1.0 && std::abs(bent) > std::numbers::pi) bent = std::remainder(moved, 2.0 * std::numbers::pi);
    return previous.value + (moved - bent) + bent / slope;
}

inline Kepler::Placement Kepler::Place(const Axes& axes, double eccentricity, const Anomaly& anomaly) {
    const double e = eccentricity;
    const double c = anomaly.cosine;
    const float z = static_cast<float>(axes.minor * anomaly.sine);
    if (e < 1.0) return {{static_cast<float>(axes.major * (c - e)), 0.0f, z}, axes.major * (1.0 - e * c)};
    return {{static_cast<float>(axes.major * (e - c)), 0.0f, z}, axes.major * (e * c - 1.0)};
}

}  // namespace CelestialMechanics
