// Headless runs of the game on a real SQLite store: long runs of the game scene on a fresh
// store (the first body) and on a store with galaxy 1 complete, and the launch from the logo
// into the game, timed frame by frame.
// bench/scenes/headless_instructions runs the 60 s case under callgrind for a figure that
// does not move from run to run.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/constants.h"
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

// The longest frame from launch until two seconds into "MyGame" (the logo, its fade, the
// switch), with loads on loader threads as in the window; the first frame is reported apart.
void LaunchIntoGame(benchmark::State& state, bool complete) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        TemporaryStore store;
        if (complete) WriteGalaxyOneComplete();
        Constants::NoFirstPlay();
        double longest = 0.0;
        double first = -1.0;
        int gameFrames = 0;
        {
            const auto launch = Clock::now();
            engine::World world;
            RegisterGame(world);
            world.resources().SetBackgroundLoading(true);
            world.scenes().LoadSceneImmediately(world.scenes().firstScene());
            for (int i = 0; i < 60 * 30 && gameFrames < 120; ++i) {
                const auto start = Clock::now();
                world.Step(kFrame);
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                if (first < 0.0) {
                    first = std::chrono::duration<double>(Clock::now() - launch).count();
                } else {
                    longest = std::max(longest, seconds);
                }
                if (world.scenes().activeScene() == "MyGame") ++gameFrames;
            }
        }
        if (gameFrames < 120) state.SkipWithError("the game scene did not load");
        state.SetIterationTime(longest);
        state.counters["first_frame_ms"] = first * 1e3;
    }
}
void BM_LaunchLongestFrameFirstBody(benchmark::State& state) { LaunchIntoGame(state, false); }
void BM_LaunchLongestFrameGalaxyOneComplete(benchmark::State& state) { LaunchIntoGame(state, true); }
BENCHMARK(BM_LaunchLongestFrameFirstBody)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LaunchLongestFrameGalaxyOneComplete)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_HeadlessHourFresh)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HeadlessHourGalaxyOneComplete)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HeadlessMinuteFresh)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HeadlessMinuteGalaxyOneComplete)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
