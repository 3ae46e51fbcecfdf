// One frame of a thousand orbiting bodies: the world's whole frame, so the figure includes
// the engine's update pass as well as the orbit mathematics.
#include <random>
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
