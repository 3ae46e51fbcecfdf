// One frame of the galaxy-3 game scene (logic only, no drawing) with its triple star and the
// asteroid belt about it: the star finished, and the star in the middle of its second layer
// with pieces in flight on all three stars.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_data.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "scenes/game_registry.h"

namespace {

void Frames(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
}

std::unique_ptr<engine::World> TripleStarAt(int grade) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
    GameData::SetCurrentGalaxyIndex(3);
    GameData::SetMoneyNumLevel(2);
    AllPlanetData record = GameData::GetAllGameData();
    record.planetList3 = {PlanetData{0, "Sun", grade, false}};
    GameData::SaveDataWhenLeave(record);
    auto world = std::make_unique<engine::World>();
    RegisterGame(*world);
    world->scenes().LoadSceneImmediately("MyGame");
    Frames(*world, 30);
    return world;
}

void BM_TripleStarCompleteFrame(benchmark::State& state) {
    auto world = TripleStarAt(GameData::GetPlanetGradeMax(0, 3));
    for (auto _ : state) world->Step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(world->objectCount());
}
BENCHMARK(BM_TripleStarCompleteFrame)->Unit(benchmark::kMicrosecond);

void BM_TripleStarSecondLayerFrame(benchmark::State& state) {
    auto world = TripleStarAt(30 + 2358 + 600);  // 600 pieces of layer 2 shown
    auto* controller = world->Find("MainContainer")->GetComponent<MainGameController>();
    controller->AddPieceAtIndex(0, 30);  // ten pieces in flight on each star
    for (auto _ : state) world->Step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(world->objectCount());
}
BENCHMARK(BM_TripleStarSecondLayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
