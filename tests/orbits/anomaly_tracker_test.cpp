#include "orbits/anomaly_tracker.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "orbits/kepler.h"
#include "orbits/kepler_error.h"
#include "tests/orbits/shipped_solver_test.h"

namespace CelestialMechanics {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

using AnomalyTest = ShippedSolverTest;

// The place made from the anomaly's own terms is the place the separate steps give.
struct PlaceCase {
    double eccentricity, meanAnomaly;
    friend std::ostream& operator<<(std::ostream& out, const PlaceCase& c) {
        return out << "e=" << c.eccentricity << " M=" << c.meanAnomaly;
    }
};

class PlaceTest : public AnomalyTest, public ::testing::WithParamInterface<PlaceCase> {};

double Residual(double E, double M, double e) { return e < 1.0 ? E - e * std::sin(E) - M : e * std::sinh(E) - E - M; }

TEST_P(PlaceTest, AgreesWithTheTrueAnomalyRadiusAndPosition) {
    const auto [e, M] = GetParam();
    const double p = 2.5;
    const Kepler::Anomaly anomaly = Kepler::SolveAnomaly(M, e);
    // Refined past the solver's own answer, which only has to meet the tolerance.
    EXPECT_LT(std::abs(Residual(anomaly.value, M, e)), 1e-8);
    const double c = e < 1.0 ? std::cos(anomaly.value) : std::cosh(anomaly.value);
    const double s = e < 1.0 ? std::sin(anomaly.value) : std::sinh(anomaly.value);
    EXPECT_NEAR(anomaly.cosine, c, 1e-12 * std::max(1.0, std::abs(c)));
    EXPECT_NEAR(anomaly.sine, s, 1e-12 * std::max(1.0, std::abs(s)));

    const Kepler::Placement place = Kepler::Place(Kepler::ComputeAxes(p, e), e, anomaly);
    const double v = Kepler::ComputeTrueAnomaly(anomaly.value, e);
    const double r = Kepler::ComputeRadius(p, e, v);
    const glm::vec3 position = Kepler::ComputePosition(r, v);
    EXPECT_NEAR(Kepler::TrueAnomalyOf(e, anomaly), v, 1e-12);
    EXPECT_NEAR(place.radius, r, 1e-12 * r);
    EXPECT_NEAR(place.position.x, position.x, 1e-6 * r);
    EXPECT_NEAR(place.position.z, position.z, 1e-6 * r);
    EXPECT_EQ(place.position.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Conics, PlaceTest,
                         ::testing::Values(PlaceCase{0.0, 1.0}, PlaceCase{0.0, kTau}, PlaceCase{0.3, 0.0},
                                           PlaceCase{0.3, 3.0}, PlaceCase{0.3, 3.3}, PlaceCase{0.3, kTau},
                                           PlaceCase{0.9, 0.05}, PlaceCase{0.9, 6.2}, PlaceCase{0.99, 3.14},
                                           PlaceCase{1.5, -6.0}, PlaceCase{1.5, 0.0}, PlaceCase{3.0, 20.0}));

// A body followed frame by frame, forwards and back, round the turn and across jumps, sits
// where a fresh solve puts it every frame.
struct FollowCase {
    double eccentricity, start, step;
    int frames;
    friend std::ostream& operator<<(std::ostream& out, const FollowCase& c) {
        return out << "e=" << c.eccentricity << " step=" << c.step;
    }
};

class FollowTest : public AnomalyTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTest, MatchesAFreshSolveEveryFrame) {
    const FollowCase c = GetParam();
    AnomalyTracker tracker;
    double M = c.start;
    for (int i = 0; i < c.frames; ++i) {
        if (c.eccentricity < 1.0) M = std::fmod(std::fmod(M, kTau) + kTau, kTau);
        const Kepler::Anomaly followed = tracker.Solve(M, c.eccentricity);
        const Kepler::Anomaly fresh = Kepler::SolveAnomaly(M, c.eccentricity);
        ASSERT_LT(std::abs(Residual(followed.value, M, c.eccentricity)), 1e-6) << "frame " << i << " M=" << M;
        ASSERT_NEAR(followed.value, fresh.value, 1e-6) << "frame " << i << " M=" << M;
        ASSERT_NEAR(followed.sine, fresh.sine, 1e-6 * std::max(1.0, std::abs(fresh.sine)));
        M += c.step;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, FollowTest,
                         ::testing::Values(FollowCase{0.05, 0.0, 0.002, 7000}, FollowCase{0.4, 6.0, 0.08, 200},
                                           FollowCase{0.4, 1.0, -0.08, 200}, FollowCase{0.95, 0.0, 0.01, 1300},
                                           FollowCase{0.4, 0.0, 2.5, 40}, FollowCase{1.5, -12.0, 0.05, 480},
                                           FollowCase{1.5, 12.0, -0.3, 80}));

TEST_F(AnomalyTest, ANewEccentricitySolvesAfresh) {
    AnomalyTracker tracker;
    tracker.Solve(1.0, 0.2);
    const Kepler::Anomaly moved = tracker.Solve(1.0, 0.8);
    EXPECT_NEAR(moved.value, Kepler::SolveAnomaly(1.0, 0.8).value, 1e-9);
    // And from an ellipse to a hyperbola, where the old terms mean something else.
    EXPECT_NEAR(tracker.Solve(1.0, 2.0).value, Kepler::SolveAnomaly(1.0, 2.0).value, 1e-9);
}

TEST_F(AnomalyTest, RefineTakesOnlyAGuessWithinTheTolerance) {
    const double solved = Kepler::SolveAnomaly(2.0, 0.5).value;
    const auto refined = Kepler::RefineAnomaly(2.0, 0.5, solved + 1e-5);
    ASSERT_TRUE(refined.has_value());
    // One step on a near guess lands far closer than the tolerance asks.
    EXPECT_LT(std::abs(Residual(refined->value, 2.0, 0.5)), 1e-10);
    EXPECT_NEAR(refined->sine, std::sin(refined->value), 1e-15);
    EXPECT_FALSE(Kepler::RefineAnomaly(2.0, 0.5, solved + 0.1).has_value());
    Kepler::maxIterations = 0;
    EXPECT_FALSE(Kepler::RefineAnomaly(2.0, 0.5, solved).has_value());
}

// A starved solver still fails for a followed body whose guess misses, and the next solve
// starts over rather than from the failed one.
TEST_F(AnomalyTest, AFailedSolveThrowsAndLeavesNothingToFollow) {
    AnomalyTracker tracker;
    tracker.Solve(0.0, 0.4);
    Kepler::maxIterations = 1;
    EXPECT_THROW(tracker.Solve(1.0, 0.4), ConvergenceError);
    Kepler::maxIterations = 200;
    EXPECT_NEAR(tracker.Solve(1.05, 0.4).value, Kepler::SolveAnomaly(1.05, 0.4).value, 1e-9);
}

}  // namespace
}  // namespace CelestialMechanics
