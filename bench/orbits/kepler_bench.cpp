// ComputeEccentricAnomaly against boost::math::tools::newton_raphson_iterate solving the same
// equations from the same starting guesses with the same cap of iterations. Boost stops on a
// relative step of 2^(1 - digits); digits is chosen so that step is no larger than
// Kepler::tolerance. Each benchmark reports iterations per solve (ours: residual tests, the
// start's included; Boost: function evaluations) and the largest residual left.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/math/tools/roots.hpp>

#include "orbits/kepler.h"
#include "orbits/kepler_error.h"

namespace {

using CelestialMechanics::Kepler;

// Entry i of both vectors together is one equation to solve; Grid appends to the two in step, and
// a dropped point is in neither.
struct Problem {
    std::vector<double> meanAnomalies;
    std::vector<double> eccentricities;
    int dropped = 0;  // grid points where Newton from E = M cycles (e above about 0.98)
    size_t size() const { return meanAnomalies.size(); }
};

// Runs the solver only to see whether it throws. KeplerError means no convergence within the
// current Kepler::maxIterations; any other exception passes through.
bool Converges(double M, double e) {
    try {
        Kepler::ComputeEccentricAnomaly(M, e);
        return true;
    } catch (const CelestialMechanics::KeplerError&) {
        return false;
    }
}

// The e axis includes both ends while the M axis stops one step short of mTo. With 100 steps each,
// the elliptic grid has e = 0.99 * i / 99, so 0, 0.01 up to 0.99, and M = 2 pi * j / 100, so the
// full turn does not repeat M = 0.
Problem Grid(double mFrom, double mTo, int mSteps, double eFrom, double eTo, int eSteps) {
    Problem problem;
    for (int i = 0; i < eSteps; ++i) {
        // A single row takes eFrom directly, since eSteps - 1 would be zero and the quotient 0/0.
        const double e = eSteps == 1 ? eFrom : eFrom + (eTo - eFrom) * i / (eSteps - 1);
        for (int j = 0; j < mSteps; ++j) {
            const double M = mFrom + (mTo - mFrom) * j / mSteps;
            // Filtering here lets the measuring and timed loops call the solver without a try
            // block: every point kept has already been solved once under the same cap.
            if (!Converges(M, e)) {
                ++problem.dropped;
                continue;
            }
            problem.eccentricities.push_back(e);
            problem.meanAnomalies.push_back(M);
        }
    }
    return problem;
}

// Built on the first call and then shared, so both solvers work on identical points.
const Problem& EllipticGrid() {
    static const Problem grid = Grid(0.0, 2.0 * std::numbers::pi, 100, 0.0, 0.99, 100);
    return grid;
}

// The first row has e exactly 1, which exercises the parabolic equation; the rest are hyperbolic.
// M steps by 0.2 from -10 to 9.8 and passes through 0 at j = 50.
const Problem& HyperbolicGrid() {
    static const Problem grid = Grid(-10.0, 10.0, 100, 1.0, 5.0, 100);
    return grid;
}

const Problem& MillionAtLowEccentricity() {
    static const Problem million = Grid(0.0, 2.0 * std::numbers::pi, 1'000'000, 0.1, 0.1, 1);
    return million;
}

double Residual(double x, double M, double e) {
    if (e == 1.0) return x + x * x * x / 3.0 - M;
    if (e < 1.0) return x - e * std::sin(x) - M;
    return e * std::sinh(x) - x - M;
}

// The same equations, starts and iteration cap as the game's solver, handed to Boost.
const int kBoostDigits = static_cast<int>(std::ceil(1.0 - std::log2(Kepler::tolerance)));

// How Boost's hyperbolic functor evaluates sinh and cosh: with the standard functions, or
// from one shared exponential as the game's solver does.
enum class Hyperbolic { Standard, SharedExp };

template <Hyperbolic kHyperbolic>
double BoostSolve(double M, double e, std::uintmax_t& iterations) {
    namespace tools = boost::math::tools;
    // Boost reads this argument as the cap and overwrites it with the count it used, so it has to
    // be set afresh for each solve.
    iterations = static_cast<std::uintmax_t>(Kepler::maxIterations);
    // With e = 0 the equation reduces to E = M, so no iteration is needed; MeasureOurs counts zero
    // for this case too.
    if (e == 0.0) {
        iterations = 0;
        return M;
    }
    if (e < 1.0) {
        auto f = [=](double x) { return std::pair(x - e * std::sin(x) - M, 1.0 - e * std::cos(x)); };
        // The root differs from M by e * sin(E), which is less than 1 in size, so M - 1 and M + 1
        // bracket it.
        return tools::newton_raphson_iterate(f, M, M - 1.0, M + 1.0, kBoostDigits, iterations);
    }
    if (e == 1.0) {
        auto f = [=](double x) { return std::pair(x + x * x * x / 3.0 - M, x * x + 1.0); };
        // Both terms of x + x^3/3 share the sign of M, so |x| exceeds neither |M| nor cbrt(3|M|).
        // For M = 10 the smaller is cbrt(30), about 3.11, giving a bound of 4.11.
        const double bound = std::min(std::abs(M), std::cbrt(3.0 * std::abs(M))) + 1.0;
        return tools::newton_raphson_iterate(f, M, -bound, bound, kBoostDigits, iterations);
    }
    // For e >= 1, e*sinh(H) - H >= H^3/6, so |H| <= cbrt(6|M|) brackets the root.
    auto f = [=](double x) {
        // Chosen at compile time, so the timed loop pays for no branch between the variants.
        if constexpr (kHyperbolic == Hyperbolic::Standard) {
            return std::pair(e * std::sinh(x) - x - M, e * std::cosh(x) - 1.0);
        } else {
            const double grow = std::exp(x), shrink = 1.0 / grow;
            return std::pair(e * 0.5 * (grow - shrink) - x - M, e * 0.5 * (grow + shrink) - 1.0);
        }
    };
    // The added 1 keeps the interval open at M = 0, where the start log(1.8), about 0.59, still
    // falls inside -1 to 1.
    const double bound = std::cbrt(6.0 * std::abs(M)) + 1.0;
    return tools::newton_raphson_iterate(f, std::log(2.0 * std::abs(M) / e + 1.8), -bound, bound, kBoostDigits,
                                         iterations);
}

// Our solver has no iteration counter, so the count is found from outside: the smallest
// maxIterations under which the solve succeeds.
int32_t OurIterations(double M, double e) {
    // The cap is a shared static that this function lowers, so no other solve may run meanwhile,
    // and it must be restored before returning. A result of 0 means no cap up to the original
    // succeeded.
    const int32_t cap = Kepler::maxIterations;
    int32_t used = 0;
    for (int32_t k = 1; k <= cap && used == 0; ++k) {
        Kepler::maxIterations = k;
        try {
            Kepler::ComputeEccentricAnomaly(M, e);
            used = k;
        } catch (const CelestialMechanics::KeplerError&) {
        }
    }
    Kepler::maxIterations = cap;
    return used;
}

struct Quality {
    double iterationsPerSolve = 0.0;
    double maxResidual = 0.0;
};

Quality MeasureOurs(const Problem& problem) {
    Quality quality;
    double total = 0.0;
    for (size_t i = 0; i < problem.size(); ++i) {
        const double M = problem.meanAnomalies[i], e = problem.eccentricities[i];
        // OurIterations returns only a count, so the solution itself comes from a separate solve
        // under the restored cap.
        total += e == 0.0 ? 0 : OurIterations(M, e);
        const double x = Kepler::ComputeEccentricAnomaly(M, e);
        quality.maxResidual = std::max(quality.maxResidual, std::abs(Residual(x, M, e)));
    }
    // The problem must hold at least one point, or this divides zero by zero.
    quality.iterationsPerSolve = total / static_cast<double>(problem.size());
    return quality;
}

template <Hyperbolic kHyperbolic>
Quality MeasureBoost(const Problem& problem) {
    Quality quality;
    double total = 0.0;
    for (size_t i = 0; i < problem.size(); ++i) {
        const double M = problem.meanAnomalies[i], e = problem.eccentricities[i];
        std::uintmax_t used = 0;
        const double x = BoostSolve<kHyperbolic>(M, e, used);
        total += static_cast<double>(used);
        quality.maxResidual = std::max(quality.maxResidual, std::abs(Residual(x, M, e)));
    }
    quality.iterationsPerSolve = total / static_cast<double>(problem.size());
    return quality;
}

void Report(benchmark::State& state, const Problem& problem, const Quality& quality) {
    // An item is one solve, so the items rate reads as solves per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(problem.size()));
    state.counters["iters/solve"] = quality.iterationsPerSolve;
    state.counters["max_residual"] = quality.maxResidual;
    state.counters["dropped"] = problem.dropped;
    // Seconds per solve, shown with an SI prefix (n = nanoseconds).
    state.counters["time/solve"] = benchmark::Counter(
        static_cast<double>(problem.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <const Problem& (*Make)()>
void Ours(benchmark::State& state) {
    const Problem& problem = Make();
    // The library may call this function several times while settling the iteration count; the
    // static keeps the slow quality pass to one run, ahead of the timed loop. Each template
    // instantiation has its own copy, so grids do not mix.
    static const Quality quality = MeasureOurs(problem);
    for (auto _ : state) {
        double sum = 0.0;
        for (size_t i = 0; i < problem.size(); ++i) {
            sum += Kepler::ComputeEccentricAnomaly(problem.meanAnomalies[i], problem.eccentricities[i]);
        }
        // Using the sum keeps the compiler from discarding the solves.
        benchmark::DoNotOptimize(sum);
    }
    Report(state, problem, quality);
}

template <const Problem& (*Make)(), Hyperbolic kHyperbolic = Hyperbolic::Standard>
void Boost(benchmark::State& state) {
    const Problem& problem = Make();
    // Standard and SharedExp are separate instantiations, so each keeps its own quality figures.
    static const Quality quality = MeasureBoost<kHyperbolic>(problem);
    for (auto _ : state) {
        double sum = 0.0;
        for (size_t i = 0; i < problem.size(); ++i) {
            std::uintmax_t used = 0;
            sum += BoostSolve<kHyperbolic>(problem.meanAnomalies[i], problem.eccentricities[i], used);
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state, problem, quality);
}

BENCHMARK(Ours<EllipticGrid>)->Name("EllipticGrid_e0-0.99/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Boost<EllipticGrid>)->Name("EllipticGrid_e0-0.99/Boost")->Unit(benchmark::kMicrosecond);
BENCHMARK(Ours<HyperbolicGrid>)->Name("HyperbolicGrid_e1-5/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Boost<HyperbolicGrid>)->Name("HyperbolicGrid_e1-5/Boost")->Unit(benchmark::kMicrosecond);
// Differs from the run above only in how sinh and cosh are computed, so the gap between the two
// shows what sharing the exponential saves.
BENCHMARK(Boost<HyperbolicGrid, Hyperbolic::SharedExp>)
    ->Name("HyperbolicGrid_e1-5/BoostSharedExp")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Ours<MillionAtLowEccentricity>)->Name("Million_e0.1/Ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Boost<MillionAtLowEccentricity>)->Name("Million_e0.1/Boost")->Unit(benchmark::kMillisecond);

}  // namespace
