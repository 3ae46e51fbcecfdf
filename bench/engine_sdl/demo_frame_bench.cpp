// Frame time of the demo scene (20 000 pieces on screen) through the desktop backend, with
// the pieces batched into one draw and, for comparison, drawn by a call each; then with fewer
// pieces (the rest parked) to show how the time scales. Run it under Xvfb:
//   taskset -c 0,1 env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x1024x24"
//     bench_engine_sdl_demo_frame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (one command line).
// Each iteration is one whole frame (update, draw, show). The renderer shows a frame when it
// starts the next one, so in a run of frames each iteration pays for one whole frame.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/demo_scene.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

struct Demo {
    engine::World world;
    engine::SdlBackend backend{540, 960};
    std::unique_ptr<engine::Application> application;
    bool open = false;

    Demo() {
        engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefs>());
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        open = backend.Open(world);
        if (!open) return;
        engine::RegisterDemoScene(world);
        world.scenes().LoadSceneImmediately("Demo");
        application = std::make_unique<engine::Application>(world, backend);
    }
};

// CPU seconds of every thread of the process (the renderer's threads included): steadier
// than wall time on a shared machine.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Demo& SharedDemo() {
    static Demo demo;
    return demo;
}

void BM_DemoFrame(benchmark::State& state) {
    Demo& demo = SharedDemo();
    if (!demo.open) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    demo.backend.SetInstancing(state.range(0) != 0);
    // Pieces past the wanted count are parked (inactive), as unbuilt pieces are.
    engine::Transform& belt = demo.world.Find("Belt")->transform();
    for (int i = 0; i < belt.childCount(); ++i) belt.GetChild(i)->gameObject().SetActive(i < state.range(1));
    for (int warm = 0; warm < 5; ++warm) demo.application->Frame(1.0 / 60.0);
    demo.backend.WaitForGpu();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) demo.application->Frame(1.0 / 60.0);
    demo.backend.WaitForGpu();
    state.counters["cpu_ms_per_frame"] = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
    const engine::RenderStats& stats = demo.backend.lastStats();
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["pieces_drawn"] = stats.instances;
    state.counters["culled"] = stats.culled;
    state.SetLabel(demo.backend.glRenderer());
}
BENCHMARK(BM_DemoFrame)
    ->ArgNames({"batched", "pieces"})
    ->Args({1, engine::kDemoPieceCount})
    ->Args({0, engine::kDemoPieceCount})
    ->Args({1, 5000})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
