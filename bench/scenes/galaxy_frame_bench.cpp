// One frame of the galaxy-1 game scene (logic only, no drawing): every body complete, and
// every body with 100 pieces in flight.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "scenes/game_registry.h"

namespace {

void Frames(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
}

// Galaxy 1 with all nine bodies unlocked at `grade` each (clamped to each body's maximum).
std::unique_ptr<engine::World> GalaxyAt(int grade) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
    AllPlanetData record = GameData::GetAllGameData();
    record.planetList1.clear();
    for (int i = 0; i < 9; ++i) {
        const int max = GameData::GetPlanetGradeMax(i);
        const int g = std::min(grade, max);
        record.planetList1.push_back({i, std::string(GameData::PLANETS_NAME[static_cast<size_t>(i)]), g, g == max});
    }
    GameData::SaveDataWhenLeave(record);
    auto world = std::make_unique<engine::World>();
    RegisterGame(*world);
    world->scenes().LoadSceneImmediately("MyGame");
    Frames(*world, 30);
    return world;
}

void BM_GalaxyOneCompleteFrame(benchmark::State& state) {
    auto world = GalaxyAt(1 << 20);
    for (auto _ : state) world->Step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(world->objectCount());
}
BENCHMARK(BM_GalaxyOneCompleteFrame)->Unit(benchmark::kMicrosecond);

void BM_GalaxyOneHundredPiecesInFlightPerBody(benchmark::State& state) {
    auto world = GalaxyAt(100);  // every body early in layer 1
    auto* controller = world->Find("MainContainer")->GetComponent<MainGameController>();
    // A first round asks for the next layers' models; let them arrive outside the timing
    // (the desktop game makes them on loader threads).
    for (int i = 0; i < 9; ++i) controller->AddPieceAtIndex(i, 10);
    Frames(*world, 60);
    for (auto _ : state) {
        state.PauseTiming();
        world->tweens().KillAll();
        for (int i = 0; i < 9; ++i) controller->AddPieceAtIndex(i, 100);
        state.ResumeTiming();
        world->Step(1.0 / 60);
    }
    state.counters["tweens"] = static_cast<double>(world->tweens().activeCount());
    state.counters["objects"] = static_cast<double>(world->objectCount());
}
// Three rounds of 100 keep every body inside its first layer (the shortest ends at grade 510).
BENCHMARK(BM_GalaxyOneHundredPiecesInFlightPerBody)->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace
