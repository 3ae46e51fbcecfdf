// Frame time of the demo scene (20 000 pieces on screen) through the desktop backend, with
// the pieces batched into one draw and, for comparison, drawn by a call each; then with fewer
// pieces (the rest parked) to show how the time scales; last, the driver's floor: the same
// tiles as one static mesh that never changes, alone on screen. Run it under Xvfb:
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
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/game_object.h"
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

// Every piece of the belt merged into one mesh in the belt's space, as the scene shows them.
std::shared_ptr<engine::Mesh> BeltAsOneMesh(const engine::Transform& belt) {
    auto merged = std::make_shared<engine::Mesh>();
    for (const engine::Transform* piece : belt.children()) {
        const auto* renderer = piece->gameObject().GetComponent<engine::MeshRenderer>();
        const engine::Mesh& tile = *renderer->mesh;
        const engine::mat4 model = piece->localMatrix();
        const auto base = static_cast<std::uint32_t>(merged->positions.size());
        for (size_t v = 0; v < tile.positions.size(); ++v) {
            merged->positions.push_back(engine::vec3(model * engine::vec4(tile.positions[v], 1.0f)));
            merged->normals.push_back(glm::mat3(model) * tile.normals[v]);
            merged->colors.push_back(renderer->tint);
        }
        for (std::uint32_t index : tile.indices) merged->indices.push_back(base + index);
    }
    return merged;
}

void BM_SameTilesAsOneStaticMesh(benchmark::State& state) {
    Demo& demo = SharedDemo();
    if (!demo.open) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    engine::World& world = demo.world;
    engine::Transform& belt = world.Find("Belt")->transform();
    for (engine::Transform* piece : belt.children()) piece->gameObject().SetActive(true);
    const std::shared_ptr<engine::Mesh> tiles = BeltAsOneMesh(belt);
    const engine::Transform& eye = world.Find("Main Camera")->transform();
    const engine::Transform& sun = world.Find("Key Light")->transform();
    const engine::quat beltRotation = belt.rotation();
    world.scenes().Register("Tiles alone", [&](engine::World& w) {
        engine::GameObject& camera = w.CreateObject("Main Camera");
        camera.transform().SetPosition(eye.position());
        camera.transform().SetRotation(eye.rotation());
        camera.AddComponent<engine::Camera>()->fieldOfView = 60.0f;
        engine::GameObject& light = w.CreateObject("Key Light");
        light.transform().SetRotation(sun.rotation());
        light.AddComponent<engine::Light>()->intensity = 1.1f;
        engine::GameObject& ring = w.CreateObject("Belt");
        ring.transform().SetRotation(beltRotation);
        auto* renderer = ring.AddComponent<engine::MeshRenderer>();
        renderer->mesh = tiles;
        renderer->material = engine::Material::Make(engine::Shading::Lit, engine::vec4(1.0f));
    });
    world.scenes().LoadSceneImmediately("Tiles alone");
    for (int warm = 0; warm < 5; ++warm) demo.application->Frame(1.0 / 60.0);
    demo.backend.WaitForGpu();
    for (auto _ : state) demo.application->Frame(1.0 / 60.0);
    demo.backend.WaitForGpu();
    state.counters["triangles"] = static_cast<double>(demo.backend.lastStats().triangles);
    state.counters["draw_calls"] = demo.backend.lastStats().drawCalls;
    world.scenes().LoadSceneImmediately("Demo");
}
BENCHMARK(BM_SameTilesAsOneStaticMesh)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
