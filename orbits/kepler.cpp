/*
 * Stateless orbit mathematics in which eccentricity picks the conic: 0 a circle, below 1 an
 * ellipse, exactly 1 a parabola, above 1 a hyperbola. A mean anomaly is solved by Newton's method
 * into an eccentric anomaly, which converts to the true anomaly that places a body. Negative
 * eccentricities and solves that run out of iterations throw, so callers must be ready to catch.
 * Anomalies are in radians, while the functions that build quaternions take degrees.
 */
#include "orbits/kepler.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/math.h"
#include "orbits/kepler_error.h"

namespace CelestialMechanics {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

template <typename T>
T Wrap(T angle, T lower, T upper) {
    if (lower < angle && angle < upper) return angle;
    const T range = upper - lower;
    // With bounds -180 and 180, -190 becomes 170 and, on the next line, 190 becomes -170. Exactly
    // 180 becomes -180, yet -540 comes out as 180, so either bound can be returned.
    if (angle < lower) return upper - std::fmod(lower - angle, range);
    return lower + std::fmod(angle - lower, range);
}

void ThrowIfNegative(double eccentricity) {
    if (eccentricity < 0.0) throw ArgumentOutOfRangeError("eccentricity", "cannot be negative");
}

// Kept out of line so the solvers' normal path stays free of string building.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void ThrowNoConvergence(double eccentricity, double meanAnomaly) {
    throw ConvergenceError(fmt::format(
        "Max iterations reached without convergence: e={} M={}\n"
        "Consider using eccentricity values that are farther from 1 or anomaly values closer to 0",
        eccentricity, meanAnomaly));
}

struct NewtonPoint {
    double residual;
    double slope;
};

// Newton's method counting iterations from 1. When testStart is set, the first iteration
// only tests the starting value; every other iteration takes a step and then tests.
// evaluate(x) gives the residual and the slope together, so shared terms are computed once.
template <typename Evaluate>
double Newton(double x, bool testStart, Evaluate evaluate, double eccentricity, double meanAnomaly) {
    const int32_t iterations = Kepler::maxIterations;
    const double tolerance = Kepler::tolerance;
    NewtonPoint point = evaluate(x);
    int32_t i = 1;
    if (testStart) {
        if (iterations >= 1 && std::abs(point.residual) < tolerance) return x;
        // The test of the start used up iteration 1, so one step fewer remains.
        i = 2;
    }
    for (; i <= iterations; ++i) {
        // The slope stays positive for all three equations: at least 1 - e for an ellipse, 1 for a
        // parabola and e - 1 for a hyperbola. It becomes small near periapsis as e nears 1, which
        // makes steps large and convergence harder.
        x -= point.residual / point.slope;
        point = evaluate(x);
        if (std::abs(point.residual) < tolerance) return x;
    }
    ThrowNoConvergence(eccentricity, meanAnomaly);
}

}  // namespace

float Kepler::WrapAngle(float angle, float lower, float upper) { return Wrap(angle, lower, upper); }

double Kepler::WrapAngle(double angle, double lower, double upper) { return Wrap(angle, lower, upper); }

glm::quat Kepler::ComputeOrientation(float argument, float longitude, float inclination) {
    // The right-hand factor acts first: the argument turns the orbit within its own plane, then
    // inclination and longitude tilt that plane. Swapping the factors would give a different
    // orbit.
    return engine::Euler(inclination, -longitude, 0.0f) * engine::Euler(0.0f, -argument, 0.0f);
}

double Kepler::ComputeSemiLatusRectum(double periapsis, double eccentricity) {
    // Every branch equals periapsis * (1 + e): periapsis 1 gives 1.4 at e = 0.4 and 3 at e = 2.
    // The parabola needs its own line because the general forms become 0 / 0 there.
    if (eccentricity == 0.0) return periapsis;
    if (eccentricity == 1.0) return 2.0 * periapsis;
    const double e2 = eccentricity * eccentricity;
    if (eccentricity < 1.0) return periapsis * (1.0 - e2) / (1.0 - eccentricity);
    return periapsis * (e2 - 1.0) / (eccentricity - 1.0);
}

double Kepler::ComputeSemiMajorAxis(double periapsis, double eccentricity) {
    if (eccentricity == 0.0) return periapsis;
    if (eccentricity == 1.0) return std::numeric_limits<double>::infinity();
    if (eccentricity < 1.0) return periapsis / (1.0 - eccentricity);
    // Negative by convention for a hyperbola: periapsis 1 at e = 2 gives -1, while an ellipse at e
    // = 0.5 gives 2.
    return -periapsis / (eccentricity - 1.0);
}

double Kepler::ComputeRate(double period, double from, double to) {
    if (period == 0.0) {
        engine::Log::Warning("Period cannot be 0");
        return 0.0;
    }
    return std::abs((from - to) / period);
}

double Kepler::ComputeEccentricAnomaly(double meanAnomaly, double eccentricity) {
    ThrowIfNegative(eccentricity);
    if (eccentricity == 0.0) return meanAnomaly;
    if (eccentricity == 1.0) return NewtonParabolic(meanAnomaly, eccentricity);
    if (eccentricity < 1.0) return NewtonElliptical(meanAnomaly, eccentricity);
    return NewtonHyperbolic(meanAnomaly, eccentricity);
}

// sin and cos of the same angle: the compiler turns the pair into one sincos call.
double Kepler::NewtonElliptical(double meanAnomaly, double eccentricity) {
    const double m = meanAnomaly;
    const double e = eccentricity;
    // Starting at M ends at once when M is 0 or a multiple of pi, where the sine term vanishes to
    // within rounding.
    return Newton(
        m, true, [=](double x) { return NewtonPoint{x - e * std::sin(x) - m, 1.0 - e * std::cos(x)}; }, e, m);
}

// Barker's equation has no eccentricity in it; e is only quoted when the solve fails.
double Kepler::NewtonParabolic(double meanAnomaly, double eccentricity) {
    // The root is the tangent of half the true anomaly, not an angle: M = 4/3 gives 1, which
    // ComputeTrueAnomaly turns into pi/2.
    const double m = meanAnomaly;
    return Newton(
        m, true, [=](double x) { return NewtonPoint{x + x * x * x / 3.0 - m, x * x + 1.0}; }, eccentricity, m);
}

// Started from a positive guess whatever the sign of M, so the start is always stepped from.
// sinh and cosh share one exponential: std::sinh alone costs about three std::exp here, and
// the residual is tested against an absolute tolerance, far above the rounding this adds.
double Kepler::NewtonHyperbolic(double meanAnomaly, double eccentricity) {
    const double m = meanAnomaly;
    const double e = eccentricity;
    const auto evaluate = [=](double x) {
        const double grow = std::exp(x);
        const double shrink = 1.0 / grow;
        return NewtonPoint{e * 0.5 * (grow - shrink) - x - m, e * 0.5 * (grow + shrink) - 1.0};
    };
    // For large M, e * sinh(x) is close to e * exp(x) / 2, so the logarithm lands near the root.
    // The 1.8 keeps the guess at or above ln 1.8, about 0.588, even when M is 0.
    return Newton(std::log(2.0 * std::abs(m) / e + 1.8), false, evaluate, e, m);
}

double Kepler::ComputeTrueAnomaly(double eccentricAnomaly, double eccentricity) {
    ThrowIfNegative(eccentricity);
    const double e = eccentricity;
    const double half = eccentricAnomaly / 2.0;
    if (e == 0.0) return eccentricAnomaly;
    if (e == 1.0) return 2.0 * std::atan(eccentricAnomaly);
    // Using atan2 on the half angle avoids the infinite tangent at pi and keeps the result in the
    // same turn for anomalies from 0 to 2 pi.
    if (e < 1.0) return 2.0 * std::atan2(std::sqrt(1.0 + e) * std::sin(half), std::sqrt(1.0 - e) * std::cos(half));
    // The second argument is always positive, so the angle stays inside the asymptotes, 120
    // degrees either side at e = 2.
    return 2.0 * std::atan2(std::sqrt(e + 1.0) * std::sinh(half), std::sqrt(e - 1.0) * std::cosh(half));
}

Kepler::Anomaly Kepler::SolveAnomaly(double meanAnomaly, double eccentricity) {
    // The full solve comes first and may throw; its root then passes through Evaluate and one Step
    // to become the Anomaly that TrueAnomalyOf reads.
    const double solved = ComputeEccentricAnomaly(meanAnomaly, eccentricity);
    return Step(Evaluate(meanAnomaly, eccentricity, solved), meanAnomaly, eccentricity);
}

Kepler::Axes Kepler::ComputeAxes(double semiLatusRectum, double eccentricity) {
    // The absolute value makes both axes positive for hyperbolas too, unlike ComputeSemiMajorAxis:
    // a semi-latus rectum of 3 at e = 2 gives 1 and about 1.732. At e = 1 the divisor is 0, so a
    // parabola has no finite axes.
    const double squeeze = std::abs(1.0 - eccentricity * eccentricity);
    return {semiLatusRectum / squeeze, semiLatusRectum / std::sqrt(squeeze)};
}

double Kepler::TrueAnomalyOf(double eccentricity, const Anomaly& anomaly) {
    const double e = eccentricity;
    if (e == 0.0) return anomaly.value;
    // For a hyperbola the sine and cosine fields are the hyperbolic ones. The common positive
    // divisor of both arguments is dropped because atan2 needs only their ratio.
    if (e > 1.0) return std::atan2(std::sqrt(e * e - 1.0) * anomaly.sine, e - anomaly.cosine);
    const double v = std::atan2(std::sqrt(1.0 - e * e) * anomaly.sine, anomaly.cosine - e);
    // atan2 stops at pi, so later angles come back negative. At e = 0.5 and an eccentric anomaly
    // of 3 pi / 2 it gives -2.094, which becomes 4.189.
    return anomaly.value - v > std::numbers::pi ? v + 2.0 * std::numbers::pi : v;  // the second half of the turn
}

glm::vec3 Kepler::ComputeVelocity(double semiMajorAxis, double radius, double meanMotion, double eccentricAnomaly,
                                  double trueAnomaly, double eccentricity) {
    const double a = semiMajorAxis;
    const double n = meanMotion;
    const double e = eccentricity;
    glm::dvec3 direction;
    double factor;
    if (e == 0.0) {
        direction = {-std::sin(eccentricAnomaly), 0.0, std::cos(eccentricAnomaly)};
        factor = a * n;
    } else if (e == 1.0) {
        // The parabola's direction is made unit length because its factor is the whole speed, from
        // v * v = 2 * mu / r with n * n * a * a * a as mu.
        direction = glm::normalize(glm::dvec3(-std::sin(trueAnomaly) / (std::cos(trueAnomaly) + 1.0), 0.0, 1.0));
        factor = std::sqrt(2.0 * n * n * a * a * a / radius);
    } else if (e < 1.0) {
        // This is the derivative of the position by eccentric anomaly and is not unit length; the
        // factor adds the anomaly's own rate, a * n / r, so normalising it would spoil the speed.
        direction = {-std::sin(eccentricAnomaly), 0.0, std::sqrt(1.0 - e * e) * std::cos(eccentricAnomaly)};
        factor = a * a * n / radius;
    } else {
        direction = {-std::sinh(eccentricAnomaly), 0.0, std::sqrt(e * e - 1.0) * std::cosh(eccentricAnomaly)};
        // Squaring a makes its sign irrelevant, so the negative hyperbolic value works here.
        factor = a * a * n / radius;
    }
    return glm::vec3(direction * factor);
}

glm::quat Kepler::ComputeAxis(float rightAscension, float declination) {
    return engine::Euler(declination, rightAscension, 0.0f);
}

glm::quat Kepler::ComputeRotation(const glm::quat& axis, double angle) {
    // The spin about y acts first and the axis then tilts it, so the object turns about its tilted
    // pole.
    return axis * engine::AngleAxis(-static_cast<float>(angle), kUp);
}

}  // namespace CelestialMechanics
