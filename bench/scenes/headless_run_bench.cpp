// Long headless runs of the game scene on a real SQLite store: a fresh store (the first
// body) and a store with galaxy 1 complete.
// bench/scenes/headless_instructions runs the 60 s case under callgrind for a figure that
// does not move from run to run.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_data.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/scene/world.h"
#include "scenes/game_registry.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A store in a folder of its own that goes away with the run.
class TemporaryStore {
public:
    TemporaryStore() {
        std::string folder = (std::filesystem::temp_directory_path() / "orrery-run-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) return;
        folder_ = folder;
        std::string error;
        auto prefs = engine::SqlitePrefs::Open(folder_ / "prefs.sqlite3", &error);
        if (prefs) engine::PlayerPrefs::SetBackend(std::move(prefs));
        opened_ = true;
    }
    ~TemporaryStore() {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    bool opened() const { return opened_; }

private:
    std::filesystem::path folder_;
    bool opened_ = false;
};

// Every galaxy-1 body unlocked at its last grade.
void WriteGalaxyOneComplete() {
    AllPlanetData record = GameData::GetAllGameData();
    record.planetList1.clear();
    for (int i = 0; i < 9; ++i) {
        const int max = GameData::GetPlanetGradeMax(i);
        record.planetList1.push_back({i, std::string(GameData::PLANETS_NAME[static_cast<size_t>(i)]), max, true});
    }
    GameData::SaveDataWhenLeave(record);
}

// The measured part; callgrind collects inside this function only.
[[gnu::noinline]] void RunSimulatedSeconds(engine::World& world, double seconds) {
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) world.Step(kFrame);
}

// The game scene after its first five seconds, with the body models made.
std::unique_ptr<engine::World> Booted(bool complete) {
    if (complete) WriteGalaxyOneComplete();
    auto world = std::make_unique<engine::World>();
    RegisterGame(*world);
    world->scenes().LoadSceneImmediately("MyGame");
    for (int i = 0; i < 60 * 5; ++i) world->Step(kFrame);
    return world;
}

void Run(benchmark::State& state, bool complete, double seconds) {
    TemporaryStore store;
    if (!store.opened()) {
        state.SkipWithError("cannot make a temporary store");
        return;
    }
    auto world = Booted(complete);
    if (world->scenes().activeScene() != "MyGame") {
        state.SkipWithError("the game scene did not load");
        return;
    }
    for (auto _ : state) RunSimulatedSeconds(*world, seconds);
    state.counters["objects"] = static_cast<double>(world->objectCount());
    state.counters["frames"] = std::round(seconds / kFrame);
}

void BM_HeadlessHourFresh(benchmark::State& state) { Run(state, false, 3600.0); }
void BM_HeadlessHourGalaxyOneComplete(benchmark::State& state) { Run(state, true, 3600.0); }
void BM_HeadlessMinuteFresh(benchmark::State& state) { Run(state, false, 60.0); }
void BM_HeadlessMinuteGalaxyOneComplete(benchmark::State& state) { Run(state, true, 60.0); }

BENCHMARK(BM_HeadlessHourFresh)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HeadlessHourGalaxyOneComplete)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HeadlessMinuteFresh)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HeadlessMinuteGalaxyOneComplete)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
