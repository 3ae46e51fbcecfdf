// Making body models: the data part (layout, colours, meshes; on a loader thread for async
// loads) and instantiating the scene objects (always on the main thread), measured apart.
#include <benchmark/benchmark.h>

#include "assets/body_model_catalog.h"
#include "assets/body_models.h"
#include "engine/scene/world.h"

namespace {

using assets::BodyModelPlan;

// The triple star's first layer, 2 358 pieces, as one model: the most pieces any layer has.
BodyModelPlan LargestLayer() { return BodyModelPlan{assets::BodyPart{3, 0, 0, 1}, {2358, 1866, 2028}}; }

std::vector<int> TripleStarTable(int galaxy, int index) {
    if (galaxy == 3 && index == 0) return {30, 2358, 1866, 2028};
    if (galaxy == 1 && index == 6) return {10, 700, 668, 626, 528, 460, 600};
    return {10};
}

void BM_MakeSeparatedModel2358(benchmark::State& state) {
    const BodyModelPlan plan = LargestLayer();
    for (auto _ : state) benchmark::DoNotOptimize(assets::MakeSeparatedModel(plan, 1));
    state.SetItemsProcessed(state.iterations() * 2358);
}
BENCHMARK(BM_MakeSeparatedModel2358)->Unit(benchmark::kMillisecond);

void BM_InstantiateSeparatedModel2358(benchmark::State& state) {
    const auto prefab = assets::MakeSeparatedModel(LargestLayer(), 1);
    engine::World world;
    for (auto _ : state) {
        engine::GameObject* root = world.Instantiate(*prefab);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        world.Destroy(root);
        world.EndFrame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2358);
}
BENCHMARK(BM_InstantiateSeparatedModel2358)->Unit(benchmark::kMillisecond);

// The triple star loads its three separated models of a layer at once, on the main thread.
void BM_MakeTripleStarLayer1(benchmark::State& state) {
    const assets::BodyModelCatalog catalog(TripleStarTable);
    for (auto _ : state) {
        for (const char* path : {"Prefabs/Planets_3/Seperate/3_Planet1_Layer1_shatter", "Prefabs/Planets_3/Seperate/3_Planet1_LayerB1_shatter",
                                 "Prefabs/Planets_3/Seperate/3_Planet1_LayerC1_shatter"}) {
            benchmark::DoNotOptimize(catalog.Make(path));
        }
    }
}
BENCHMARK(BM_MakeTripleStarLayer1)->Unit(benchmark::kMillisecond);

// The largest whole model: Saturn with its six layers, 3 582 pieces merged.
void BM_MakeWholeSaturn(benchmark::State& state) {
    const assets::BodyModelCatalog catalog(TripleStarTable);
    for (auto _ : state) benchmark::DoNotOptimize(catalog.Make("Prefabs/Planets_1/Whole/Saturn_Layer6"));
}
BENCHMARK(BM_MakeWholeSaturn)->Unit(benchmark::kMillisecond);

}  // namespace
