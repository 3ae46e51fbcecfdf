// Simulated seconds per wall second of `orrery simulate` (the whole path: the real game, the
// player, the record and the report), greedy with the Milky Way complete, so that it plays on
// in Andromeda for a simulated hour; once as it taps by default and once without taps, which
// shows what the touches cost. Five runs each; the median is the figure.
// bench/sim/day_run plays the full 24 hours from a fresh store, twice, and compares them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"
#include "sim/simulator.h"
#include "tests/support/galaxy_one_complete.h"

namespace {

constexpr double kHours = 1.0;

void GreedyGalaxyOneComplete(benchmark::State& state, double taps) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    std::string folder = (std::filesystem::temp_directory_path() / "orrery-sim-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    SimOptions options;
    options.strategy = "greedy";
    options.hours = kHours;
    options.tapsPerSecond = taps;
    options.out = folder;
    options.start = GalaxyOneCompleteStore();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        std::string error;
        if (RunSimulation(options, error) != 0) state.SkipWithError(error.c_str());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        state.SetIterationTime(seconds);
        state.counters["simulated_s_per_wall_s"] = kHours * 3600.0 / seconds;
        // On a machine shared with other work the processor's own time is the steadier figure.
        state.counters["simulated_s_per_cpu_s"] = kHours * 3600.0 / cpu;
    }
    std::filesystem::remove_all(folder);
}

void BM_SimulateGreedyGalaxyOneComplete(benchmark::State& state) { GreedyGalaxyOneComplete(state, 5.0); }
void BM_SimulateGreedyGalaxyOneCompleteNoTaps(benchmark::State& state) { GreedyGalaxyOneComplete(state, 0.0); }

BENCHMARK(BM_SimulateGreedyGalaxyOneComplete)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond);
BENCHMARK(BM_SimulateGreedyGalaxyOneCompleteNoTaps)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond);

}  // namespace
