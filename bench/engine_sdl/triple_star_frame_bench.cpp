// Frame time of galaxy 3's game scene drawn through the desktop backend at 540 x 960: the
// finished triple star with its flames and the asteroid belt, the HUD over it. Run it under
// Xvfb on two cores:
//   taskset -c 0,1 env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x1024x24"
//     bench_engine_sdl_triple_star_frame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (one command line). Each iteration is one whole frame (update, draw, show).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_data.h"
#include "engine/app/application.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "scenes/game_registry.h"

namespace {

struct TripleStar {
    engine::World world;
    engine::SdlBackend backend{540, 960};
    std::unique_ptr<engine::Application> application;
    bool open = false;

    TripleStar() {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // The day's check-in taken, as in game_frame_bench.cpp.
        engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31 23:59:59");
        GameData::SetCurrentGalaxyIndex(3);
        GameData::SetMoneyNumLevel(2);
        AllPlanetData record;
        record.atomNum = 1000;
        record.planetList3 = {PlanetData{0, "Sun", GameData::GetPlanetGradeMax(0, 3), false}};
        GameData::SaveDataWhenLeave(record);
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        open = backend.Open(world);
        if (!open) return;
        application = std::make_unique<engine::Application>(world, backend);
        RegisterGame(world);
        world.scenes().LoadSceneImmediately("MyGame");
        for (int i = 0; i < 60; ++i) application->Frame(1.0 / 60.0);
    }
};

void BM_TripleStarWithBeltFrame(benchmark::State& state) {
    static TripleStar scene;
    if (!scene.open) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    for (auto _ : state) scene.application->Frame(1.0 / 60.0);
}
BENCHMARK(BM_TripleStarWithBeltFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
