// One frame of many objects and of many routines.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"

namespace {

// Times a world's Step with 10000 components updating, then with 10000 endless routines on one
// component, each after an untimed step that keeps first-step work out of the figures.
class Spinner : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += world().clock().deltaTime(); }
};

class Waiter : public engine::Component {
public:
    int resumed = 0;
    engine::Routine Loop() {
        // The loop has no exit, so no routine finishes and thins out the load during timing.
        for (;;) {
            ++resumed;
            co_await engine::NextFrame();
        }
    }
};

void BM_FrameOf10000UpdatingObjects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("o").AddComponent<Spinner>();
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    // Counts objects rather than frames: 60 timed steps report 600000 items.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_FrameResuming10000Routines(benchmark::State& state) {
    engine::World world;
    Waiter* waiter = world.CreateObject("w").AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) waiter->StartCoroutine(waiter->Loop());
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
    // All routines share this counter, so one pass from each already reaches 10000.
    if (waiter->resumed < 10000) state.SkipWithError("routines did not run");
}
BENCHMARK(BM_FrameResuming10000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
