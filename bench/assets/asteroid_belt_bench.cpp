// The opening's belt changes its rock count most frames while the count climbs: a whole belt
// built at the full 7 500 rocks and at the count of a cloud at 0.6, against one frame's change
// of the cloud (7 500 down to 7 350 rocks) made by resizing.
#include <benchmark/benchmark.h>

#include "assets/asteroid_belt_mesh.h"

namespace {

void BM_BuildAsteroidBelt(benchmark::State& state) {
    engine::Mesh mesh;
    const assets::BeltShape shape;
    const int rocks = static_cast<int>(state.range(0));
    for (auto _ : state) {
        assets::BuildAsteroidBelt(mesh, shape, rocks);
        benchmark::DoNotOptimize(mesh);
    }
    state.SetItemsProcessed(state.iterations() * rocks);
}
BENCHMARK(BM_BuildAsteroidBelt)->Arg(7500)->Arg(4500)->Unit(benchmark::kMillisecond);

void BM_ResizeAsteroidBelt(benchmark::State& state) {
    engine::Mesh mesh;
    const assets::BeltShape shape;
    assets::BuildAsteroidBelt(mesh, shape, 7500);
    for (auto _ : state) {
        assets::ResizeAsteroidBelt(mesh, shape, 7500, 7350);
        assets::ResizeAsteroidBelt(mesh, shape, 7350, 7500);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BM_ResizeAsteroidBelt)->Unit(benchmark::kMicrosecond);

}  // namespace
