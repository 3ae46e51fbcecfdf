// One frame of a thousand orbiting bodies: the world's whole frame, so the figure includes
// the engine's update pass as well as the orbit mathematics.
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"

namespace {

using CelestialMechanics::CelestialOrbit;

constexpr int kOrbits = 1000;

// Eccentricities spread evenly from 0 to maxEccentricity: the solver's work grows with it.
std::vector<CelestialOrbit*> BuildSystem(engine::World& world, double maxEccentricity) {
    std::vector<CelestialOrbit*> orbits;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> eccentricity(0.0, maxEccentricity), period(5.0, 200.0), phase(0.0, 360.0);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    world.InstantiateWith([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& sun = w.CreateObject("Sun");
        for (int i = 0; i < kOrbits; ++i) {
            auto* orbit = w.CreateObject("Body", &sun.transform()).AddComponent<CelestialOrbit>();
            orbit->SetPeriapsis(1.0 + i * 0.01);
            orbit->SetEccentricity(eccentricity(random));
            orbit->SetArgument(angle(random));
            orbit->SetLongitude(angle(random));
            orbit->SetInclination(angle(random) / 10.0f);
            orbit->SetPeriod(period(random));
            orbit->meanAnomaly = phase(random);
            orbits.push_back(orbit);
        }
        return sun;
    });
    world.Step(0.0);  // start pass
    return orbits;
}

void FrameOfAThousandOrbits(benchmark::State& state) {
    engine::World world;
    BuildSystem(world, static_cast<double>(state.range(0)) / 100.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.counters["orbits"] = kOrbits;
    state.counters["time/orbit"] = benchmark::Counter(
        kOrbits, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The argument is the largest eccentricity in percent.
BENCHMARK(FrameOfAThousandOrbits)->Arg(10)->Arg(40)->Arg(90)->Unit(benchmark::kMicrosecond);

// The same frame without the world around it: only the orbits' own update step.
void ThousandUpdateSimulations(benchmark::State& state) {
    engine::World world;
    const std::vector<CelestialOrbit*> orbits = BuildSystem(world, static_cast<double>(state.range(0)) / 100.0);
    world.Step(1.0 / 60.0);  // a real frame time for the clock's delta
    for (auto _ : state) {
        for (CelestialOrbit* orbit : orbits) orbit->UpdateSimulation();
    }
    state.counters["time/orbit"] = benchmark::Counter(
        static_cast<double>(orbits.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ThousandUpdateSimulations)->Arg(10)->Arg(40)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace

// The mean anomalies and eccentricities the floors below work on, the same for each.
static std::vector<std::pair<double, double>> FloorOrbits() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anomaly(0.0, 6.28), eccentricity(0.0, 0.1);
    std::vector<std::pair<double, double>> orbits(kOrbits);
    for (auto& orbit : orbits) orbit = {anomaly(random), eccentricity(random)};
    return orbits;
}

// A lower bound for the frame: only the calls every orbit must make at least once, the
// solver's first sin and cos of M, the half-angle pair of the true anomaly, its atan2 and the
// cosine and sine of the position, with no Newton steps, engine or event around them, and
// the orbits left independent so the processor may overlap them.
void ThousandOrbitsMathFloor(benchmark::State& state) {
    const auto orbits = FloorOrbits();
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto& [m, e] : orbits) {
            const double E = m + e * std::sin(m) * std::cos(m);
            const double v = 2.0 * std::atan2(std::sqrt(1.0 + e) * std::sin(E / 2.0), std::sqrt(1.0 - e) * std::cos(E / 2.0));
            sum += std::cos(v) + std::sin(v);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["time/orbit"] = benchmark::Counter(
        kOrbits, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ThousandOrbitsMathFloor)->Unit(benchmark::kMicrosecond);

// The floor of the frame as a followed orbit takes it: the one sincos each orbit still makes
// (at its advanced guess), with no engine, placement or event around it.
void ThousandOrbitsSincosFloor(benchmark::State& state) {
    const auto orbits = FloorOrbits();
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto& [m, e] : orbits) sum += std::sin(m) * e + std::cos(m);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["time/orbit"] = benchmark::Counter(
        kOrbits, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ThousandOrbitsSincosFloor)->Unit(benchmark::kMicrosecond);
