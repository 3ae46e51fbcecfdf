// Making the game's clips: what start-up spends, on a loader thread, before the music and the
// effects can sound. Every clip, and the music alone (the largest).
#include <benchmark/benchmark.h>

#include "assets/game_sounds.h"

namespace {

void BM_SynthesiseEverySound(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view name : assets::GameSoundNames()) benchmark::DoNotOptimize(assets::MakeGameSound(name));
    }
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(assets::MakeGameSound("Music"));
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);

}  // namespace
