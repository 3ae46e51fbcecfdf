// The switch from the galaxy map to the game in the window (540 x 960): the time from the tap
// on the Milky Way to the game's first drawn frame (the flight and its loading take about 9 s
// of it by design), and the longest frame on the way. Frames are paced as the game paces them
// (each is told how long the last one took), with background loading on, as in the game.
// Run it under Xvfb on two cores:
//   taskset -c 0,1 env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x1024x24"
//     bench_progression_map_to_game --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (one command line).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/app/application.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "scenes/game_registry.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Window {
    engine::World world;
    engine::SdlBackend backend{540, 960};
    std::unique_ptr<engine::Application> application;
    bool open = false;
    double lastFrame = 1.0 / 60.0;

    Window() {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        backend.SetFrameCap(60);
        backend.SetVsync(false);
        backend.SetAudio(false);
        open = backend.Open(world);
        if (!open) return;
        world.resources().SetBackgroundLoading(true);
        RegisterGame(world);
        application = std::make_unique<engine::Application>(world, backend);
    }

    // One frame told the length of the last one; returns this frame's length in seconds.
    double Frame() {
        const auto start = Clock::now();
        application->Frame(lastFrame);
        lastFrame = std::chrono::duration<double>(Clock::now() - start).count();
        return lastFrame;
    }
};

Window& SharedWindow() {
    static Window window;
    return window;
}

void BM_MapToGame(benchmark::State& state) {
    Window& window = SharedWindow();
    if (!window.open) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    double longest = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        engine::World& world = window.world;
        world.scenes().LoadSceneImmediately("MyGalaxy");
        for (double shown = 0.0; shown < 3.0;) shown += window.Frame();
        engine::GameObject* cell = world.Find("Canvas/GalaxyView/BottomPanel/SystemList/Content/Galaxy_1");
        if (!cell) {
            state.SkipWithError("no galaxy cell");
            return;
        }
        const engine::vec2 point = cell->GetComponent<engine::RectTransform>()->ScreenRect().center();
        const auto tap = Clock::now();
        world.input().PressTouch(0, point);
        double slowest = window.Frame();
        world.input().ReleaseTouch(0, point);
        // Until the game scene has been drawn once (the frame after it replaced the map).
        bool drawnInGame = false;
        for (int frame = 0; frame < 60 * 30 && !drawnInGame; ++frame) {
            const bool inGame = world.scenes().activeScene() == "MyGame";
            slowest = std::max(slowest, window.Frame());
            drawnInGame = inGame;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - tap).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, slowest);
        total += seconds;
    }
    state.counters["longest_frame_ms"] = longest * 1000.0;
    state.counters["tap_to_game_s"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapToGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
