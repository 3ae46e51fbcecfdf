/*
 * Drives CelestialOrbit through a small world, frame by frame, and checks its anomaly, the body's
 * position and the events it raises. Build makes an orbit, applying a test's settings as it is set
 * up, and enabling it places the body; the first step then applies the starting anomaly, and later
 * steps advance it. Expected positions come from ReferencePoint, which shares no code with the
 * solver under test, while Recorder counts events. The solver's iteration limit is shared by all
 * orbits, so the fixture restores it after each test.
 */
#include "orbits/celestial_orbit.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "orbits/kepler.h"
#include "scene_builder.h"

namespace CelestialMechanics {
namespace {

using testing::Build;
using test_support::StepFrames;

constexpr double kPi = std::numbers::pi;
constexpr double kTau = 2.0 * std::numbers::pi;

// Where a body with mean anomaly M sits on an unoriented conic of periapsis 1, solved by
// bisection and placed by the conic's own geometry.
glm::dvec3 ReferencePoint(double M, double e) {
    // For both kinds of conic this rises steadily with x, since its slope is 1 - e cos x or e cosh
    // x - 1, so there is a single root and bisection cannot settle on a wrong one.
    const auto residual = [&](double x) { return e < 1.0 ? x - e * std::sin(x) - M : e * std::sinh(x) - x - M; };
    double lo = -50.0, hi = 50.0;
    // Two hundred halvings of a bracket 100 wide go far below the spacing of doubles, so the loop
    // needs no stopping test.
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (residual(mid) < 0.0 ? lo : hi) = mid;
    }
    const double x = 0.5 * (lo + hi);
    if (e < 1.0) {
        // Follows from periapsis 1 = a(1 - e): with e = 0.4, a is 1.667, so the body is at x = 1
        // when M = 0 and at x = -2.333 when M = pi.
        const double a = 1.0 / (1.0 - e);
        return {a * (std::cos(x) - e), 0.0, a * std::sqrt(1.0 - e * e) * std::sin(x)};
    }
    const double a = 1.0 / (e - 1.0);
    // The focus is at the origin here too: at x = 0 this gives a(e - 1) = 1, the periapsis, and a
    // positive anomaly moves the body towards +z as on the ellipse.
    return {a * (e - std::cosh(x)), 0.0, a * std::sqrt(e * e - 1.0) * std::sinh(x)};
}

// Positions are stored as floats while the reference is in doubles, so an exact comparison would
// fail on rounding alone.
void ExpectAt(const glm::vec3& actual, const glm::dvec3& expected, double slack = 1e-4) {
    EXPECT_NEAR(actual.x, expected.x, slack);
    EXPECT_NEAR(actual.y, expected.y, slack);
    EXPECT_NEAR(actual.z, expected.z, slack);
}

// Counts what an orbit raised.
struct Recorder {
    int starts = 0, updates = 0, ends = 0;
    std::vector<double> trueAnomalies;
    // The listeners capture this, so a Recorder must stay where it was made for as long as the
    // orbit can still raise events.
    explicit Recorder(CelestialOrbit& orbit) {
        orbit.OnOrbitStart.AddListener([this] { ++starts; });
        orbit.OnOrbitUpdate.AddListener([this](double v) {
            ++updates;
            trueAnomalies.push_back(v);
        });
        orbit.OnOrbitEnd.AddListener([this] { ++ends; });
    }
};

class CelestialOrbitTest : public ::testing::Test {
protected:
    // The limit is static, so a test that starves the solver would otherwise make later tests
    // fail.
    void TearDown() override { Kepler::maxIterations = 200; }
    engine::World world;
};

TEST_F(CelestialOrbitTest, DefaultOrbitIsPlacedAtPeriapsisWhenEnabled) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world);
    // With periapsis 1 and eccentricity 0.4, the semi-latus rectum is 1 * (1 + 0.4) and the
    // semi-major axis 1 / (1 - 0.4). No step has run yet, so these values and the position come
    // from enabling.
    EXPECT_DOUBLE_EQ(orbit.semiLatusRectum(), 1.4);
    EXPECT_DOUBLE_EQ(orbit.semiMajorAxis(), 1.0 / 0.6);
    EXPECT_DOUBLE_EQ(orbit.rate(), kTau / 10.0);
    EXPECT_EQ(orbit.anomaly(), 0.0);
    ExpectAt(orbit.transform().localPosition(), {1, 0, 0}, 1e-6);
}

struct ReturnCase {
    double timeScale;
    // The default period of 10 s is 80 frames of 1/8 s; at time scale 5 it shrinks to 16, and
    // running backwards takes as many frames as forwards.
    int framesPerReturn;  // frames of 1/8 s
    friend std::ostream& operator<<(std::ostream& out, const ReturnCase& c) {
        return out << "timeScale=" << c.timeScale;
    }
};

class OrbitReturnTest : public CelestialOrbitTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(OrbitReturnTest, ComesBackToTheSamePlaceEachPeriod) {
    const auto [timeScale, frames] = GetParam();
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [scale = timeScale](CelestialOrbit& o) { o.timeScale = scale; });
    world.Step(0.125);
    // Taken after a first step, so that whatever the orbit does once at the start is not counted
    // in the turn.
    const glm::vec3 first = orbit.transform().localPosition();
    StepFrames(world, frames / 2, 0.125);
    // Half a period on, the body must be far away; without this check an orbit that never moved
    // would pass.
    EXPECT_GT(glm::distance(orbit.transform().localPosition(), first), 3.0f);  // across the ellipse
    StepFrames(world, frames - frames / 2, 0.125);
    ExpectAt(orbit.transform().localPosition(), first, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OrbitReturnTest,
                         ::testing::Values(ReturnCase{1.0, 80}, ReturnCase{5.0, 16}, ReturnCase{-1.0, 80}));

TEST_F(CelestialOrbitTest, StartAppliesMeanAnomalyAndEpoch) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) {
        o.meanAnomaly = 90.0;
        o.startEpoch = 2.5;
    });
    // A step of zero length runs the start without advancing the orbit, leaving just the starting
    // anomaly to check: 90 degrees is pi/2, and 2.5 s of a 10 s period adds another pi/2.
    world.Step(0.0);
    EXPECT_NEAR(orbit.anomaly(), kPi, 1e-12);
    ExpectAt(orbit.transform().localPosition(), ReferencePoint(kPi, 0.4));
}

TEST_F(CelestialOrbitTest, ClosedStartWrapsIntoOneTurn) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) {
        o.meanAnomaly = -450.0;
        o.startEpoch = -30.0;
    });
    world.Step(0.0);
    // -450 degrees is -2.5 pi and -30 s is three turns back, -6 pi. The sum, -8.5 pi, becomes 1.5
    // pi after adding five turns.
    EXPECT_NEAR(orbit.anomaly(), 1.5 * kPi, 1e-9);
}

// Period 1 s turns 2 pi per second, so a quarter second at time scale 4 lands on one turn.
TEST_F(CelestialOrbitTest, ExactlyOneTurnStaysOneTurnForThatFrame) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) {
        o.SetPeriod(1.0);
        o.timeScale = 4.0;
    });
    world.Step(0.25);
    EXPECT_EQ(orbit.anomaly(), CelestialOrbit::Tau);
    ExpectAt(orbit.transform().localPosition(), {1, 0, 0}, 1e-5);
    // The next step goes from one turn to two and reads as exactly 0, so the upper end of the
    // range is kept only when a step lands on it.
    world.Step(0.25);
    EXPECT_EQ(orbit.anomaly(), 0.0);
}

TEST_F(CelestialOrbitTest, GoingBelowZeroWrapsToTheTopOfTheTurn) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) {
        o.SetPeriod(1.0);
        // Chosen so that one step moves the anomaly by exactly -0.1: 2 pi per second, times this
        // scale, times 0.25 s.
        o.timeScale = -0.1 / (kTau * 0.25);
    });
    world.Step(0.25);
    EXPECT_NEAR(orbit.anomaly(), kTau - 0.1, 1e-12);
    EXPECT_LT(orbit.transform().localPosition().z, 0.0f);  // backwards: from +x towards -z
}

TEST_F(CelestialOrbitTest, TimeScaleZeroStandsStillButStillReports) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) {
        o.timeScale = 0.0;
        o.meanAnomaly = 45.0;
    });
    Recorder recorder(orbit);
    world.Step(0.1);
    const glm::vec3 start = orbit.transform().localPosition();
    StepFrames(world, 9, 0.1);
    EXPECT_EQ(orbit.transform().localPosition(), start);
    // One step plus nine: an update is raised each frame even though nothing moved.
    EXPECT_EQ(recorder.updates, 10);
    EXPECT_EQ(recorder.ends, 0);
}

// Eccentricity 1.5 from mean anomaly -2 pi to 2 pi: 4 pi at 0.4 pi per second, 10 s.
CelestialOrbit& BuildOpenOrbit(engine::World& world, double meanAnomaly = -360.0, double timeScale = 1.0) {
    return Build<CelestialOrbit>(world, [=](CelestialOrbit& o) {
        o.SetEccentricity(1.5);
        // Limits are in degrees, like meanAnomaly, whereas anomaly() is in radians.
        o.SetLimits({-360.0f, 360.0f});
        o.meanAnomaly = meanAnomaly;
        o.timeScale = timeScale;
    });
}

TEST_F(CelestialOrbitTest, OpenOrbitEndsOnceAtItsLimitAndStillPlacesTheBody) {
    CelestialOrbit& orbit = BuildOpenOrbit(world);
    Recorder recorder(orbit);
    // Stays -1 if the orbit never ends, which the checks below would catch.
    int updatesBeforeEnd = -1;
    orbit.OnOrbitEnd.AddListener([&] { updatesBeforeEnd = recorder.updates; });
    world.Step(0.0);
    EXPECT_NEAR(orbit.anomaly(), -kTau, 1e-12);
    // 12.5 s in all, well past the end at 10 s, so that a second end or a late update would have
    // time to show.
    StepFrames(world, 100, 0.125);

    EXPECT_EQ(recorder.ends, 1);
    EXPECT_FALSE(orbit.simulate());
    // The anomaly is set to the limit itself, not left wherever the last step overshot, hence the
    // exact comparison.
    EXPECT_EQ(orbit.anomaly(), 360.0f * CelestialOrbit::Deg2Rad);
    // The frame that ended the orbit raised its update too, and none came after it.
    EXPECT_GE(updatesBeforeEnd, 80);
    // The end is raised before that frame's update, so its listener sees a count one short. The
    // zero step and 79 moving frames give 80, and the ending frame makes 81; rounding may delay
    // this by a frame.
    EXPECT_EQ(recorder.updates, updatesBeforeEnd + 1);
    EXPECT_EQ(recorder.trueAnomalies.back(), orbit.trueAnomaly());
    ExpectAt(orbit.transform().localPosition(), ReferencePoint(kTau, 1.5));
}

TEST_F(CelestialOrbitTest, OpenOrbitAlreadyPastItsLimitStopsOnTheFirstUpdate) {
    CelestialOrbit& orbit = BuildOpenOrbit(world, 400.0);
    Recorder recorder(orbit);
    // 400 degrees is beyond the 360 limit, so even a step of no length ends the orbit, pulls it
    // back to the limit and reports one update.
    world.Step(0.0);
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_EQ(recorder.updates, 1);
    EXPECT_EQ(orbit.anomaly(), kTau);
}

TEST_F(CelestialOrbitTest, OpenOrbitRunBackwardsNeverEnds) {
    CelestialOrbit& orbit = BuildOpenOrbit(world, -360.0, -1.0);
    Recorder recorder(orbit);
    StepFrames(world, 200, 0.25);
    EXPECT_EQ(recorder.ends, 0);
    EXPECT_TRUE(orbit.simulate());
    // Only the upper limit ends an orbit. Fifty seconds backwards at 0.4 pi per second takes the
    // anomaly 20 pi below its start, with no wrapping, because an open orbit has no turns.
    EXPECT_NEAR(orbit.anomaly(), -kTau - 0.4 * kPi * 50.0, 1e-9);
}

// A listener may move the orbit when it ends; the body is placed where the listener left it.
TEST_F(CelestialOrbitTest, EndListenerCanMoveTheOrbitBeforeItIsPlaced) {
    CelestialOrbit& orbit = BuildOpenOrbit(world, 0.0);
    orbit.OnOrbitEnd.AddListener([&] { orbit.ResetSimulation(); });
    world.Step(0.0);
    // Set after the first step, so it does not affect the running orbit, which starts at 0 and
    // reaches its limit after about 5 s, or 20 frames.
    orbit.meanAnomaly = -360.0;  // where the listener's reset will put it
    StepFrames(world, 50, 0.25);
    // The remaining frames do not move it: the reset changes the anomaly but does not start the
    // simulation again.
    EXPECT_NEAR(orbit.anomaly(), -kTau, 1e-12);
    ExpectAt(orbit.transform().localPosition(), ReferencePoint(-kTau, 1.5));
}

TEST_F(CelestialOrbitTest, SimulateRaisesOnlyOnChange) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world);
    Recorder recorder(orbit);
    // An orbit simulates by default, so neither call changes anything. The world is never stepped
    // here, so the counts come from these calls alone.
    orbit.SetSimulate(true);
    orbit.StartSimulation();
    EXPECT_EQ(recorder.starts, 0);
    orbit.StopSimulation();
    orbit.SetSimulate(false);
    EXPECT_EQ(recorder.ends, 1);
    orbit.StartSimulation();
    EXPECT_EQ(recorder.starts, 1);
}

TEST_F(CelestialOrbitTest, StartRaisesOnOrbitStartOnlyWhenSimulating) {
    for (bool simulate : {true, false}) {
        int starts = 0;
        Build<CelestialOrbit>(world, [&](CelestialOrbit& o) {
            o.SetSimulate(simulate);
            // Added during setup, because the event is raised on the first step and a later
            // listener would miss it.
            o.OnOrbitStart.AddListener([&] { ++starts; });
        });
        world.Step(0.0);
        EXPECT_EQ(starts, simulate ? 1 : 0);
    }
}

TEST_F(CelestialOrbitTest, StoppedOrbitStaysWhereItWasPlaced) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world);
    Recorder recorder(orbit);
    StepFrames(world, 4, 0.25);
    orbit.StopSimulation();
    const glm::vec3 placed = orbit.transform().localPosition();
    const double anomaly = orbit.anomaly();
    StepFrames(world, 4, 0.25);
    EXPECT_EQ(orbit.transform().localPosition(), placed);
    EXPECT_EQ(orbit.anomaly(), anomaly);
    // Four updates from before the stop and none after: a stopped orbit does not report, unlike
    // one with time scale 0.
    EXPECT_EQ(recorder.updates, 4);
}

TEST_F(CelestialOrbitTest, ShapeSettersTakeEffectOnTheNextUpdate) {
    // Time scale 0 holds the body at periapsis, so its x is the periapsis distance and shows when
    // a new shape is used.
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) { o.timeScale = 0.0; });
    world.Step(0.1);
    orbit.SetPeriapsis(2.0);
    // The semi-latus rectum follows the setter at once, 2 * 1.4, but the semi-major axis is stored
    // and stays at its old value until ComputeStaticProperties runs.
    EXPECT_DOUBLE_EQ(orbit.semiLatusRectum(), 2.8);
    EXPECT_DOUBLE_EQ(orbit.semiMajorAxis(), 1.0 / 0.6);  // until the next static refresh
    ExpectAt(orbit.transform().localPosition(), {1, 0, 0}, 1e-6);
    world.Step(0.1);
    ExpectAt(orbit.transform().localPosition(), {2, 0, 0}, 1e-6);
    orbit.ComputeStaticProperties();
    EXPECT_DOUBLE_EQ(orbit.semiMajorAxis(), 2.0 / 0.6);
}

TEST_F(CelestialOrbitTest, OrientationTurnsThePathButTheObjectOnlyOnEnabling) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) { o.timeScale = 0.0; });
    world.Step(0.1);
    orbit.SetArgument(90.0f);
    orbit.SetInclination(30.0f);
    const glm::quat before = orbit.transform().localRotation();
    world.Step(0.1);
    // Periapsis on +x turned by -90 about y lands on +z, then tilted 30 about x.
    ExpectAt(orbit.transform().localPosition(), {0, -std::sin(kPi / 6), std::cos(kPi / 6)}, 1e-5);
    EXPECT_EQ(orbit.transform().localRotation(), before);
    // Turning the orbit off and on again is what applies the orientation to the object's own
    // rotation.
    orbit.SetEnabled(false);
    orbit.SetEnabled(true);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(orbit.transform().localRotation(), orbit.orientation())), 1.0, 1e-6);
}

struct FailureCase {
    const char* name;
    double eccentricity;
    int maxIterations;
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }
};

class OrbitFailureTest : public CelestialOrbitTest, public ::testing::WithParamInterface<FailureCase> {};

// A failing solve ends that orbit's step only: its anomaly moves on, the body does not, and
// other orbits carry on.
TEST_P(OrbitFailureTest, FailingOrbitHoldsStillWhileOthersMove) {
    const FailureCase c = GetParam();
    // Capturing starts before the orbits are built, so messages logged while enabling are caught
    // as well.
    engine::LogCapture log;
    CelestialOrbit& healthy = Build<CelestialOrbit>(world);
    CelestialOrbit& broken = Build<CelestialOrbit>(world, [&](CelestialOrbit& o) { o.SetEccentricity(c.eccentricity); });
    Recorder recorder(broken);
    // Lowered only after building, so both orbits were enabled with the usual limit and the
    // starved case fails in the steps.
    Kepler::maxIterations = c.maxIterations;
    // A place neither orbit would choose, so any write to the position during a failed step shows.
    broken.transform().SetLocalPosition({5, 5, 5});
    const glm::vec3 healthyStart = healthy.transform().localPosition();
    StepFrames(world, 3, 0.25);
    EXPECT_EQ(broken.transform().localPosition(), glm::vec3(5, 5, 5));
    // Three steps of 0.25 s: the anomaly is advanced before the solve, so time is not lost when
    // the solve fails.
    EXPECT_NEAR(broken.anomaly(), 0.75 * broken.rate(), 1e-12);
    EXPECT_EQ(recorder.updates, 0);
    EXPECT_TRUE(log.Contains("CelestialOrbit on Body"));
    if (c.maxIterations > 1) {  // a starved solver starves every orbit alike
        EXPECT_NE(healthy.transform().localPosition(), healthyStart);
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, OrbitFailureTest,
                         ::testing::Values(FailureCase{"NegativeEccentricity", -0.2, 200},
                                           FailureCase{"SolverExhausted", 0.4, 1}),
                         [](const ::testing::TestParamInfo<FailureCase>& failure) { return std::string(failure.param.name); });

TEST_F(CelestialOrbitTest, NegativeEccentricityInCodeLeavesTheObjectUnplacedOnEnable) {
    engine::LogCapture log;
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) {
        o.SetEccentricity(-0.5);
        // Would turn the object if enabling went on after the error; the identity rotation below
        // shows that it did not.
        o.SetInclination(45.0f);
        o.transform().SetLocalPosition({3, 2, 1});
    });
    EXPECT_EQ(orbit.transform().localPosition(), glm::vec3(3, 2, 1));
    EXPECT_EQ(orbit.transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(log.Contains("cannot be negative"));
}

TEST_F(CelestialOrbitTest, ZeroPeriodStandsStillWithAWarningAndKeepsReporting) {
    engine::LogCapture log;
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) { o.SetPeriod(0.0); });
    Recorder recorder(orbit);
    EXPECT_TRUE(log.Contains("Period cannot be 0"));
    StepFrames(world, 5, 0.2);
    // The rate becomes 0 instead of the result of a division by zero, so the anomaly stays finite
    // and the frames carry on.
    EXPECT_EQ(orbit.rate(), 0.0);
    EXPECT_EQ(orbit.anomaly(), 0.0);
    EXPECT_EQ(recorder.updates, 5);
}

TEST_F(CelestialOrbitTest, RestoreDefaultsDropsListenersAndPlacesAgain) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world, [](CelestialOrbit& o) {
        // Every setting is moved off its default first, so one that RestoreDefaults forgot would
        // show below.
        o.SetPeriapsis(3.0);
        o.SetEccentricity(0.1);
        o.SetArgument(40.0f);
        o.SetLimits({0.0f, 90.0f});
        o.SetPeriod(2.0);
        o.SetSimulate(false);
        o.meanAnomaly = 33.0;
        o.startEpoch = 4.0;
        o.timeScale = 3.0;
    });
    Recorder recorder(orbit);
    orbit.RestoreDefaults();
    EXPECT_EQ(orbit.periapsis(), 1.0);
    EXPECT_EQ(orbit.eccentricity(), 0.4);
    EXPECT_EQ(orbit.argument(), 0.0f);
    EXPECT_EQ(orbit.limits(), glm::vec2(-180.0f, 180.0f));
    EXPECT_EQ(orbit.period(), 10.0);
    EXPECT_TRUE(orbit.simulate());
    EXPECT_EQ(orbit.meanAnomaly, 0.0);
    EXPECT_EQ(orbit.startEpoch, 0.0);
    EXPECT_EQ(orbit.timeScale, 1.0);
    EXPECT_DOUBLE_EQ(orbit.rate(), kTau / 10.0);
    EXPECT_EQ(orbit.OnOrbitStart.listenerCount() + orbit.OnOrbitUpdate.listenerCount() +
                  orbit.OnOrbitEnd.listenerCount(),
              0u);
    EXPECT_EQ(orbit.transform().localRotation(), glm::quat(1, 0, 0, 0));
    ExpectAt(orbit.transform().localPosition(), {1, 0, 0}, 1e-6);
    // Simulating goes from false back to true here, yet the recorder hears no start.
    EXPECT_EQ(recorder.starts + recorder.ends, 0);
}

TEST_F(CelestialOrbitTest, HandEditClampsThenResetsAndPlaces) {
    CelestialOrbit& orbit = Build<CelestialOrbit>(world);
    Recorder recorder(orbit);
    // The setters accept negative values as they are; it is OnValidate that raises them to 0.
    orbit.SetEccentricity(-0.3);
    orbit.SetPeriapsis(-2.0);
    orbit.meanAnomaly = 180.0;
    orbit.OnValidate();
    EXPECT_EQ(orbit.eccentricity(), 0.0);
    EXPECT_EQ(orbit.periapsis(), 0.0);
    EXPECT_NEAR(orbit.anomaly(), kPi, 1e-12);
    // The world is not stepped in this test, so the start is raised by OnValidate itself.
    EXPECT_EQ(recorder.starts, 1);
    ExpectAt(orbit.transform().localPosition(), {0, 0, 0}, 1e-6);

    orbit.SetPeriapsis(2.0);
    orbit.meanAnomaly = 90.0;  // reset first, then placed at the new anomaly
    orbit.OnValidate();
    // The eccentricity is still 0 from the first pass, so the path is a circle of radius 2, and a
    // quarter turn from +x lands on +z.
    ExpectAt(orbit.transform().localPosition(), {0, 0, 2}, 1e-5);
}

}  // namespace
}  // namespace CelestialMechanics
