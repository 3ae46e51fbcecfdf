/*
 * Checks the Kepler functions one at a time and then as the chain that turns a mean anomaly into
 * an eccentric anomaly, a true anomaly, a radius and a position. Expected values come from
 * formulas written out here, such as Residual, ConicPoint, Rx and Ry, so that an error in Kepler
 * cannot hide in its own test. Kepler::tolerance and Kepler::maxIterations are shared static
 * settings; the tests that overwrite them are built on the ShippedSolverTest fixture. Anomalies
 * are in radians, while the orientation, axis and spin functions take degrees.
 */
#include "orbits/kepler.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "orbits/kepler_error.h"
#include "tests/orbits/shipped_solver_test.h"

namespace CelestialMechanics {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTau = 2.0 * std::numbers::pi;

using KeplerTest = ShippedSolverTest;

// An angle that sits on the upper bound wraps to the lower one, as 180 does to -180. The case of
// -540 is the exception: it lies whole turns below the lower bound and comes back as the upper
// bound.
struct WrapCase {
    double angle, lower, upper, expected;
    friend std::ostream& operator<<(std::ostream& out, const WrapCase& c) {
        return out << "Wrap(" << c.angle << ", " << c.lower << ", " << c.upper << ")";
    }
};

class WrapAngleTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapAngleTest, FloatAndDoubleFormsAgree) {
    const WrapCase c = GetParam();
    EXPECT_NEAR(Kepler::WrapAngle(c.angle, c.lower, c.upper), c.expected, 1e-12);
    // The float overload gets a looser tolerance because the inputs are rounded on the cast, and a
    // bound such as kTau has no exact float value.
    EXPECT_NEAR(Kepler::WrapAngle(static_cast<float>(c.angle), static_cast<float>(c.lower),
                                  static_cast<float>(c.upper)),
                c.expected, 1e-4);
}

// Worked through: 190 - 360 = -170, and 900 is three turns above -180, so it lands on -180. For
// the radian range, 7.0 is just over one turn and leaves 7.0 - kTau.
INSTANTIATE_TEST_SUITE_P(Cases, WrapAngleTest,
                         ::testing::Values(WrapCase{190, -180, 180, -170}, WrapCase{-190, -180, 180, 170},
                                           WrapCase{10, -180, 180, 10}, WrapCase{-180, -180, 180, -180},
                                           WrapCase{180, -180, 180, -180}, WrapCase{-540, -180, 180, 180},
                                           WrapCase{900, -180, 180, -180}, WrapCase{-0.1, 0, kTau, kTau - 0.1},
                                           WrapCase{kTau, 0, kTau, 0}, WrapCase{7.0, 0, kTau, 7.0 - kTau}));

TEST(WrapAngle, BelowLowerByWholeTurnsComesBackAsUpper) {
    // Two whole turns below 0 give 360 and not 0, so a caller cannot rely on the result being
    // strictly less than the upper bound.
    EXPECT_EQ(Kepler::WrapAngle(-720.0f, 0.0f, 360.0f), 360.0f);
    EXPECT_EQ(Kepler::WrapAngle(-2.0 * kTau, 0.0, kTau), kTau);
}

// The expected values follow l = p(1 + e) and a = p / (1 - e). With p = 2 and e = 0.5 that is 3
// and 4; with p = 1 and e = 1.5 the axis is 1 / -0.5 = -2, so a hyperbola has a negative
// semi-major axis.
struct ShapeCase {
    double periapsis, eccentricity, semiLatusRectum, semiMajorAxis;
    friend std::ostream& operator<<(std::ostream& out, const ShapeCase& c) {
        return out << "p=" << c.periapsis << " e=" << c.eccentricity;
    }
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, SemiLatusRectumAndSemiMajorAxis) {
    const ShapeCase c = GetParam();
    EXPECT_NEAR(Kepler::ComputeSemiLatusRectum(c.periapsis, c.eccentricity), c.semiLatusRectum, 1e-12);
    // A parabola's axis is infinite, and infinity minus infinity is NaN, so this case is compared
    // exactly and not by a difference.
    if (std::isinf(c.semiMajorAxis)) {
        EXPECT_EQ(Kepler::ComputeSemiMajorAxis(c.periapsis, c.eccentricity), c.semiMajorAxis);
    } else {
        EXPECT_NEAR(Kepler::ComputeSemiMajorAxis(c.periapsis, c.eccentricity), c.semiMajorAxis, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeTest,
                         ::testing::Values(ShapeCase{1, 0, 1, 1}, ShapeCase{1, 0.4, 1.4, 1 / 0.6},
                                           ShapeCase{2, 0.5, 3, 4},
                                           ShapeCase{1, 1, 2, std::numeric_limits<double>::infinity()},
                                           ShapeCase{3, 1, 6, std::numeric_limits<double>::infinity()},
                                           ShapeCase{1, 1.5, 2.5, -2}));

TEST(ComputeRate, SignOfThePeriodDoesNotMatter) {
    EXPECT_NEAR(Kepler::ComputeRate(10, -kPi, kPi), kTau / 10, 1e-15);
    EXPECT_NEAR(Kepler::ComputeRate(-10, -kPi, kPi), kTau / 10, 1e-15);
    // The bounds are given in descending order here, and the rate is still positive: the size of
    // the range over the size of the period, pi / 4.
    EXPECT_NEAR(Kepler::ComputeRate(4, kPi, 0), kPi / 4, 1e-15);
}

TEST(ComputeRate, ZeroPeriodWarnsAndStandsStill) {
    engine::LogCapture log;
    EXPECT_EQ(Kepler::ComputeRate(0, -kPi, kPi), 0.0);
    // This has to be an ASSERT, because the next lines read element 0 and an empty log would have
    // none.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Period cannot be 0");
}

TEST_F(KeplerTest, NegativeEccentricityIsAnArgumentError) {
    // The unary plus turns each lambda into a plain function pointer, which gives both list
    // entries the same type. The tiny -1e-300 shows that the check is against zero itself, with no
    // margin.
    for (auto call : {+[] { Kepler::ComputeEccentricAnomaly(1.0, -0.1); },
                      +[] { Kepler::ComputeTrueAnomaly(1.0, -1e-300); }}) {
        try {
            call();
            // ADD_FAILURE lets the loop go on to the second call, where FAIL would return from the
            // test.
            ADD_FAILURE() << "no error";
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), "eccentricity");
            EXPECT_STREQ(error.what(), "cannot be negative");
        }
    }
}

// The residual of the equation each solver answers, written out here on its own.
double Residual(double anomaly, double meanAnomaly, double e) {
    // The parabola is tested for by exact equality, which holds because the cases pass 1.0 itself;
    // a value merely close to 1 takes one of the other two equations.
    if (e == 1.0) return anomaly + anomaly * anomaly * anomaly / 3.0 - meanAnomaly;
    if (e < 1.0) return anomaly - e * std::sin(anomaly) - meanAnomaly;
    return e * std::sinh(anomaly) - anomaly - meanAnomaly;
}

// Where the body is for an eccentric (or parabolic, or hyperbolic) anomaly, straight from
// the geometry of the conic, without going through the true anomaly.
glm::dvec3 ConicPoint(double anomaly, double periapsis, double e) {
    // At an anomaly of 1 and a periapsis of 1 this gives (0, 0, 2): the body is a quarter turn
    // round and its distance is the semi-latus rectum, 2p.
    if (e == 1.0) return {periapsis * (1.0 - anomaly * anomaly), 0.0, 2.0 * periapsis * anomaly};
    if (e < 1.0) {
        const double a = periapsis / (1.0 - e);
        return {a * (std::cos(anomaly) - e), 0.0, a * std::sqrt(1.0 - e * e) * std::sin(anomaly)};
    }
    // Here a is kept positive, unlike the negative value from ComputeSemiMajorAxis, and the signs
    // in the next line allow for it: at anomaly 0, x is a(e - 1), the periapsis distance.
    const double a = periapsis / (e - 1.0);
    return {a * (e - std::cosh(anomaly)), 0.0, a * std::sqrt(e * e - 1.0) * std::sinh(anomaly)};
}

struct OrbitCase {
    double eccentricity, periapsis;
    friend std::ostream& operator<<(std::ostream& out, const OrbitCase& c) {
        return out << "e=" << c.eccentricity << " p=" << c.periapsis;
    }
};

class OrbitPositionTest : public ::testing::TestWithParam<OrbitCase> {};

// The chain every orbit runs each frame, checked against the equation and the conic itself.
TEST_P(OrbitPositionTest, ChainLandsOnTheConic) {
    const auto [e, periapsis] = GetParam();
    const double l = Kepler::ComputeSemiLatusRectum(periapsis, e);
    // The range runs past a full turn on both sides of zero. A step of 0.25 is exact in binary, so
    // the loop hits M = 0 and both ends exactly.
    for (double M = -7.0; M <= 7.0; M += 0.25) {
        SCOPED_TRACE(testing::Message() << "M=" << M);
        const double E = Kepler::ComputeEccentricAnomaly(M, e);
        EXPECT_LT(std::abs(Residual(E, M, e)), Kepler::tolerance);
        const double v = Kepler::ComputeTrueAnomaly(E, e);
        const double r = Kepler::ComputeRadius(l, e, v);
        const glm::vec3 position = Kepler::ComputePosition(r, v);
        const glm::dvec3 expected = ConicPoint(E, periapsis, e);
        // Positions are floats, so the allowed error grows with distance; the added 1 keeps it
        // from shrinking to nothing close to the focus.
        const double slack = 1e-5 * (1.0 + glm::length(expected));
        EXPECT_NEAR(position.x, expected.x, slack);
        EXPECT_EQ(position.y, 0.0f);
        EXPECT_NEAR(position.z, expected.z, slack);
        EXPECT_NEAR(r, glm::length(expected), slack);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OrbitPositionTest,
                         ::testing::Values(OrbitCase{0.0, 1.0}, OrbitCase{0.1, 2.0}, OrbitCase{0.4, 1.0},
                                           OrbitCase{0.9, 1.0}, OrbitCase{0.99, 0.5}, OrbitCase{1.0, 1.0},
                                           OrbitCase{1.5, 1.0}, OrbitCase{5.0, 3.0}));

TEST_F(KeplerTest, CircleIsTheIdentity) {
    for (double M : {-1.0, 0.0, 0.5, 3.0, 6.2, 100.0}) {
        // On a circle all the anomalies are equal, and M = 100 shows that these functions hand it
        // back as it is, without wrapping it to one turn.
        EXPECT_EQ(Kepler::ComputeEccentricAnomaly(M, 0.0), M);
        EXPECT_EQ(Kepler::ComputeTrueAnomaly(M, 0.0), M);
        EXPECT_DOUBLE_EQ(Kepler::ComputeRadius(Kepler::ComputeSemiLatusRectum(2.0, 0.0), 0.0, M), 2.0);
    }
}

TEST_F(KeplerTest, OpenOrbitsPassThePeriapsisAtZero) {
    for (double e : {1.0, 1.5}) {
        // The hyperbolic solver does not start at zero even for M = 0, since its first guess is
        // ln(1.8), about 0.59. It only approaches zero, hence the tolerance where the next line
        // can ask for equality.
        EXPECT_NEAR(Kepler::ComputeEccentricAnomaly(0.0, e), 0.0, 1e-4);
        EXPECT_EQ(Kepler::ComputeTrueAnomaly(0.0, e), 0.0);
        EXPECT_DOUBLE_EQ(Kepler::ComputeRadius(Kepler::ComputeSemiLatusRectum(1.0, e), e, 0.0), 1.0);
    }
}

TEST_F(KeplerTest, HyperbolaSolvesNegativeMeanAnomalyFromItsPositiveStart) {
    // Put straight into the first guess ln(2M / e + 1.8), M = -4 would need the logarithm of about
    // -3.53, which is NaN. A finite result that mirrors the one for M = 4 shows that the guess
    // copes with the sign.
    const double H = Kepler::ComputeEccentricAnomaly(-4.0, 1.5);
    EXPECT_LT(H, 0.0);
    EXPECT_NEAR(H, -Kepler::ComputeEccentricAnomaly(4.0, 1.5), 1e-4);
}

// Above about 0.98, Newton's steps from E = M cycle at a few isolated M and the solve fails.
TEST_F(KeplerTest, TrueAnomalyOfAClosedOrbitStaysInOneTurn) {
    for (double e : {0.1, 0.5, 0.9, 0.97}) {
        // M covers one turn in about 630 steps per eccentricity, so values close to both ends of
        // the turn are included.
        for (double M = 0.0; M < kTau; M += 0.01) {
            const double v = Kepler::ComputeTrueAnomaly(Kepler::ComputeEccentricAnomaly(M, e), e);
            EXPECT_GE(v, 0.0) << "e=" << e << " M=" << M;
            EXPECT_LT(v, kTau) << "e=" << e << " M=" << M;
        }
    }
}

// With a tolerance nothing can miss, the result shows how many steps each solver took.
TEST_F(KeplerTest, ClosedSolversTestTheStartBeforeStepping) {
    // Any finite residual passes this tolerance, so getting M itself back means that the start
    // value was tested and returned before a step was taken.
    Kepler::tolerance = 1e300;
    Kepler::maxIterations = 1;
    EXPECT_EQ(Kepler::ComputeEccentricAnomaly(2.0, 0.5), 2.0);
    EXPECT_EQ(Kepler::ComputeEccentricAnomaly(2.0, 1.0), 2.0);
}

// One step from M = 1 at e = 0.5 meets a tolerance of 0.1; the start alone does not. The
// start's test takes the first iteration, so the step needs a second one.
TEST_F(KeplerTest, TestingTheStartUsesUpAnIteration) {
    Kepler::tolerance = 0.1;
    // The start E = 1 misses by 0.5 sin 1, about 0.42. One Newton step moves it to about 1.58,
    // where the miss is about 0.08 and so within 0.1.
    const double M = 1.0, e = 0.5;
    Kepler::maxIterations = 1;
    EXPECT_THROW(Kepler::ComputeEccentricAnomaly(M, e), ConvergenceError);
    Kepler::maxIterations = 2;
    EXPECT_DOUBLE_EQ(Kepler::ComputeEccentricAnomaly(M, e), M - (M - e * std::sin(M) - M) / (1.0 - e * std::cos(M)));
}

TEST_F(KeplerTest, HyperbolicSolverStepsBeforeItsFirstTest) {
    Kepler::tolerance = 1e300;
    Kepler::maxIterations = 1;
    const double M = 2.0, e = 1.5;
    // The first guess for these inputs is ln(4.47), about 1.50. Even with a tolerance that accepts
    // it, the solver returns the value one step later, so one iteration is enough here where the
    // closed solver needs two.
    const double start = std::log(2.0 * M / e + 1.8);
    const double oneStep = start - (e * std::sinh(start) - start - M) / (e * std::cosh(start) - 1.0);
    EXPECT_DOUBLE_EQ(Kepler::ComputeEccentricAnomaly(M, e), oneStep);
}

TEST_F(KeplerTest, MeanAnomalyZeroNeedsOnlyTheStartTest) {
    Kepler::maxIterations = 1;
    // With M = 0 the start E = M already solves both equations exactly, so a single iteration,
    // used up by the test, is enough.
    EXPECT_EQ(Kepler::ComputeEccentricAnomaly(0.0, 0.7), 0.0);
    EXPECT_EQ(Kepler::ComputeEccentricAnomaly(0.0, 1.0), 0.0);
}

// Turns the outcome of a solve into text, so that one string comparison covers both the failure
// and its message. An unexpected success reads as "converged", and an error of another type passes
// through and fails the test.
std::string ConvergenceMessage(double M, double e) {
    try {
        Kepler::ComputeEccentricAnomaly(M, e);
    } catch (const ConvergenceError& error) {
        return error.what();
    }
    return "converged";
}

TEST_F(KeplerTest, ExhaustedIterationsFailWithTheSolverInputs) {
    const std::string advice =
        "\nConsider using eccentricity values that are farther from 1 or anomaly values closer to 0";
    Kepler::maxIterations = 1;
    EXPECT_EQ(ConvergenceMessage(1.0, 0.5), "Max iterations reached without convergence: e=0.5 M=1" + advice);
    EXPECT_EQ(ConvergenceMessage(-2.5, 1.0), "Max iterations reached without convergence: e=1 M=-2.5" + advice);
    Kepler::maxIterations = 0;
    // With no iterations allowed even M = 0 fails, although its start value is exact, because that
    // value is never tested.
    EXPECT_EQ(ConvergenceMessage(0.0, 0.5), "Max iterations reached without convergence: e=0.5 M=0" + advice);
}

// Newton's steps from E = M bounce around without settling this close to a parabola.
TEST_F(KeplerTest, NearParabolicSolveCanExhaustTheDefaultIterations) {
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves out the advice that follows. The iteration limit is not lowered first.
    EXPECT_EQ(ConvergenceMessage(0.1, 0.9999).rfind("Max iterations reached without convergence: e=0.9999 M=0.1", 0),
              0u);
}

// Velocity is the time derivative of the position: checked by a central difference along the
// conic with a tightly solved anomaly.
class VelocityTest : public KeplerTest, public ::testing::WithParamInterface<double> {};

TEST_P(VelocityTest, IsTheRateOfChangeOfPosition) {
    const double e = GetParam();
    const double periapsis = 1.5, n = 0.7, h = 1e-6;
    // The difference below is divided by 2h = 2e-6, which enlarges solver error 500000 times. An
    // anomaly error of 1e-13 then becomes about 5e-8, while one of 1e-6 would swamp the result.
    Kepler::tolerance = 1e-13;
    const double a = Kepler::ComputeSemiMajorAxis(periapsis, e);
    const double l = Kepler::ComputeSemiLatusRectum(periapsis, e);
    for (double M : {-2.0, -0.3, 0.0, 0.8, 2.5}) {
        SCOPED_TRACE(testing::Message() << "M=" << M);
        const double E = Kepler::ComputeEccentricAnomaly(M, e);
        const double v = Kepler::ComputeTrueAnomaly(E, e);
        const double r = Kepler::ComputeRadius(l, e, v);
        // The difference quotient gives the change of position per unit of M; multiplying by n,
        // the rate at which M grows, turns it into a change per unit of time.
        const glm::dvec3 expected = (ConicPoint(Kepler::ComputeEccentricAnomaly(M + h, e), periapsis, e) -
                                     ConicPoint(Kepler::ComputeEccentricAnomaly(M - h, e), periapsis, e)) *
                                    (n / (2.0 * h));
        const glm::vec3 velocity = Kepler::ComputeVelocity(a, r, n, E, v, e);
        const double slack = 1e-4 * glm::length(expected);
        EXPECT_NEAR(velocity.x, expected.x, slack);
        EXPECT_EQ(velocity.y, 0.0f);
        EXPECT_NEAR(velocity.z, expected.z, slack);
    }
}

// An eccentricity of 1 is left out because its semi-major axis is infinite; the next test handles
// the parabola.
INSTANTIATE_TEST_SUITE_P(Shapes, VelocityTest, ::testing::Values(0.0, 0.3, 0.9, 1.5, 4.0));

// A parabola has no finite semi-major axis, so only the direction of its velocity means much.
TEST_F(KeplerTest, ParabolicVelocityIsTangent) {
    for (double D : {-1.5, 0.0, 0.4, 2.0}) {
        const double v = Kepler::ComputeTrueAnomaly(D, 1.0);
        // The tangent is the derivative of the parabola's point (1 - D * D, 0, 2 * D) with respect
        // to D. Both sides are normalized, so the placeholder 1.0 values for axis, radius and rate
        // affect only the length that is thrown away.
        const glm::dvec3 tangent = glm::normalize(glm::dvec3(-2.0 * D, 0.0, 2.0));
        const glm::vec3 velocity = glm::normalize(Kepler::ComputeVelocity(1.0, 1.0, 1.0, D, v, 1.0));
        EXPECT_NEAR(velocity.x, tangent.x, 1e-6);
        EXPECT_NEAR(velocity.z, tangent.z, 1e-6);
    }
}

// The rotation conventions, as matrices acting on (x, y, z): the rightmost factor acts first.
glm::dvec3 Rx(double degrees, glm::dvec3 p) {
    // A positive angle carries +y towards +z.
    const double t = degrees * kPi / 180.0;
    return {p.x, p.y * std::cos(t) - p.z * std::sin(t), p.y * std::sin(t) + p.z * std::cos(t)};
}
glm::dvec3 Ry(double degrees, glm::dvec3 p) {
    // A positive angle carries +z towards +x, and so +x towards -z. Orbits and spins go from +x to
    // +z, which is why the tests below pass those angles in negated.
    const double t = degrees * kPi / 180.0;
    return {p.x * std::cos(t) + p.z * std::sin(t), p.y, -p.x * std::sin(t) + p.z * std::cos(t)};
}

void ExpectSamePoint(const glm::vec3& actual, const glm::dvec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

// Three angles in degrees whose meaning depends on the test that unpacks them; the axis test
// ignores the third.
struct AngleCase {
    float a, b, c;
    friend std::ostream& operator<<(std::ostream& out, const AngleCase& angles) {
        return out << "(" << angles.a << ", " << angles.b << ", " << angles.c << ")";
    }
};

class RotationTest : public ::testing::TestWithParam<AngleCase> {};

// The three unit axes fix a rotation completely; the fourth point, with mixed components,
// exercises all terms at once.
const glm::dvec3 kProbes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3, -1.2, 2.0}};

TEST_P(RotationTest, OrientationTurnsThenTiltsThenTurns) {
    const auto [o, w, i] = GetParam();
    const glm::quat q = Kepler::ComputeOrientation(o, w, i);
    // The innermost call acts first: a turn by o in the plane, the tilt by i, then the turn by w.
    // Swapping o and w still passes when i is 0, so the cases with a tilt are the ones that prove
    // the order.
    for (const glm::dvec3& p : kProbes) ExpectSamePoint(q * glm::vec3(p), Ry(-w, Rx(i, Ry(-o, p))));
}

TEST_P(RotationTest, AxisTiltsThenTurns) {
    const auto [alpha, delta, unused] = GetParam();
    const glm::quat q = Kepler::ComputeAxis(alpha, delta);
    for (const glm::dvec3& p : kProbes) ExpectSamePoint(q * glm::vec3(p), Ry(alpha, Rx(delta, p)));
}

TEST_P(RotationTest, SpinComesBeforeTheAxis) {
    const auto [alpha, delta, angle] = GetParam();
    const glm::quat q = Kepler::ComputeRotation(Kepler::ComputeAxis(alpha, delta), angle);
    // The spin is innermost and therefore turns the object about its own y before the axis is
    // tilted. Applied last, it would swing the tilted axis around instead.
    for (const glm::dvec3& p : kProbes) ExpectSamePoint(q * glm::vec3(p), Ry(alpha, Rx(delta, Ry(-angle, p))));
}

// The last two rows go outside a single turn: 721 degrees must act like 1 degree and 400 like 40.
INSTANTIATE_TEST_SUITE_P(Angles, RotationTest,
                         ::testing::Values(AngleCase{0, 0, 0}, AngleCase{90, 0, 0}, AngleCase{0, 90, 0},
                                           AngleCase{0, 0, 90}, AngleCase{30, 45, 60},
                                           AngleCase{-120, 200, 15}, AngleCase{400, -33, 721}));

// Anomaly 0 lies on +x and a quarter turn further on +z: the plane every orbit starts in.
TEST(ComputePosition, GrowsFromXTowardsZ) {
    ExpectSamePoint(Kepler::ComputePosition(2.0, 0.0), {2, 0, 0});
    ExpectSamePoint(Kepler::ComputePosition(2.0, kPi / 2), {0, 0, 2});
}

}  // namespace
}  // namespace CelestialMechanics
