// Frame time of the real game ("MyGame" built from a record) through the desktop backend, in
// the views a player sees: the start, galaxy 1 complete, Saturn with its last layer in flight,
// and galaxy 3's finished triple star with its flames and belt. Each view is timed with the
// HUD and again with the HUD hidden, so its share shows. Run it through
// bench/engine_sdl/game_frames, which runs each case in a process of its own under Xvfb on 2
// llvmpipe threads. ORRERY_BENCH_WINDOW=1080x1920 measures the large window;
// ORRERY_BENCH_HIDE=name,name hides those objects, to break a view's frame down.
#include <SDL.h>
#include <sys/resource.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/constants.h"
#include "core/game_data.h"
#include "engine/app/application.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "game/planet_viewer.h"
#include "scenes/game_registry.h"

namespace {

constexpr int kSaturn = 6;
// Frames per repetition: with five repetitions Saturn's last layer stays short of complete.
constexpr int kFrames = 100;

enum class View { Start, GalaxyOneComplete, SaturnLastLayerInFlight, TripleStar };

// Galaxy 3 opened, its triple star finished and nothing else built yet.
void WriteTripleStarRecord() {
    engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
    GameData::SetCurrentGalaxyIndex(3);
    GameData::SetMoneyNumLevel(2);
    AllPlanetData record;
    record.atomNum = 1000;
    record.planetList3 = {PlanetData{0, "Sun", GameData::GetPlanetGradeMax(0, 3), false}};
    GameData::SaveDataWhenLeave(record);
}

// Every galaxy-1 body at its last grade (Saturn at its last layer's start), a fresh record for
// the start, or galaxy 3's triple star.
void WriteRecord(View view) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
    // The day's check-in taken: its pop-up dims the whole screen, and a player meets it once a day.
    engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31 23:59:59");
    if (view == View::Start) return;
    if (view == View::TripleStar) return WriteTripleStarRecord();
    AllPlanetData record = GameData::GetAllGameData();
    record.planetList1.clear();
    for (int i = 0; i < 9; ++i) {
        const int max = GameData::GetPlanetGradeMax(i);
        int grade = max;
        if (view == View::SaturnLastLayerInFlight && i == kSaturn) {
            grade = max - GameData::GetPlanetPieces(i).back() + 20;  // the last layer just begun
        }
        record.planetList1.push_back({i, std::string(GameData::PLANETS_NAME[static_cast<size_t>(i)]), grade, grade == max});
    }
    GameData::SaveDataWhenLeave(record);
}

void WindowSize(int& width, int& height) {
    width = 540;
    height = 960;
    if (const char* size = std::getenv("ORRERY_BENCH_WINDOW")) std::sscanf(size, "%dx%d", &width, &height);
}

// Every active object named in ORRERY_BENCH_HIDE (names or paths, comma-separated) made inactive.
void HideNamedObjects(engine::World& world) {
    const char* names = std::getenv("ORRERY_BENCH_HIDE");
    if (!names) return;
    std::string list = names;
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, end - start);
        while (engine::GameObject* object = name.empty() ? nullptr : world.Find(name)) object->SetActive(false);
        start = end + 1;
    }
}

// The driver does not take a second window in one process well: one game per process, kept
// for the repetitions, and one benchmark per process (bench/engine_sdl/game_frames does).
struct Game {
    engine::World world;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Application> application;
    bool open = false;

    explicit Game(View view) {
        WriteRecord(view);
        int width = 0, height = 0;
        WindowSize(width, height);
        backend = std::make_unique<engine::SdlBackend>(width, height);
        backend->SetFrameCap(0);
        backend->SetVsync(false);
        backend->SetAudio(false);
        open = backend->Open(world);
        if (!open) return;
        RegisterGame(world);
        world.scenes().LoadSceneImmediately("MyGame");
        application = std::make_unique<engine::Application>(world, *backend);
        Frames(120);
        if (view == View::SaturnLastLayerInFlight) {
            if (auto* viewer = world.FindObjectOfType<PlanetViewer>()) viewer->ShowPlanetView(kSaturn, false);
            Frames(240);  // the flight to Saturn
        }
        HideNamedObjects(world);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(1.0 / 60.0);
    }
    // Keeps pieces flying to Saturn, one a frame, as a player buying fast does. A run of
    // frames is fixed (see kFrames), so every run ends with the same pieces placed.
    void KeepPiecesFlying() {
        if (auto* controller = world.Find("MainContainer")->GetComponent<MainGameController>()) {
            controller->AddPieceAtIndex(kSaturn, 1);
        }
    }
};

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Game& GameFor(View view) {
    static std::unique_ptr<Game> game;
    static View shown = view;
    if (!game) game = std::make_unique<Game>(view);
    if (shown != view) std::abort();  // a second view needs a process of its own
    return *game;
}

void Run(benchmark::State& state, View view) {
    Game& game = GameFor(view);
    if (!game.open) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const bool hud = state.range(0) != 0;
    if (engine::GameObject* canvas = game.world.Find("Canvas")) canvas->SetActive(hud);
    const bool flying = view == View::SaturnLastLayerInFlight;
    for (int warm = 0; warm < 30; ++warm) {
        if (flying) game.KeepPiecesFlying();
        game.application->Frame(1.0 / 60.0);
    }
    game.backend->WaitForGpu();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        if (flying) game.KeepPiecesFlying();
        game.application->Frame(1.0 / 60.0);
    }
    game.backend->WaitForGpu();
    // Every thread's time, the renderer's included: on two cores the frame can be no shorter
    // than half of it.
    state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations());
    const engine::RenderStats& stats = game.backend->lastStats();
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["draw_calls"] = stats.drawCalls;
    state.SetLabel(game.backend->glRenderer());
    // To see what was measured: ORRERY_BENCH_SCREENSHOT=file.png.
    if (const char* shot = std::getenv("ORRERY_BENCH_SCREENSHOT")) game.backend->CaptureScreenshot(shot);
}

void BM_GameFrameStart(benchmark::State& state) { Run(state, View::Start); }
void BM_GameFrameGalaxyOneComplete(benchmark::State& state) { Run(state, View::GalaxyOneComplete); }
void BM_GameFrameSaturnLastLayerInFlight(benchmark::State& state) { Run(state, View::SaturnLastLayerInFlight); }
void BM_GameFrameTripleStar(benchmark::State& state) { Run(state, View::TripleStar); }

BENCHMARK(BM_GameFrameStart)->ArgName("hud")->Arg(1)->Arg(0)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameFrameGalaxyOneComplete)->ArgName("hud")->Arg(1)->Arg(0)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameFrameSaturnLastLayerInFlight)->ArgName("hud")->Arg(1)->Arg(0)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameFrameTripleStar)->ArgName("hud")->Arg(1)->Arg(0)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The launch in the window: from the first frame of the logo to two seconds into "MyGame"
// on a store that has played before (the first frame is reported apart, as a counter). Loads
// run on loader threads, as in the game. Its own process, like every case here.
void BM_LaunchLongestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        WriteRecord(View::GalaxyOneComplete);
        Constants::NoFirstPlay();
        const auto launch = Clock::now();
        engine::World world;
        int width = 0, height = 0;
        WindowSize(width, height);
        engine::SdlBackend backend(width, height);
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        if (!backend.Open(world)) {
            state.SkipWithError("no display: run under xvfb-run");
            return;
        }
        RegisterGame(world);
        world.resources().SetBackgroundLoading(true);
        world.scenes().LoadSceneImmediately(world.scenes().firstScene());
        engine::Application application(world, backend);
        double longest = 0.0;
        double first = -1.0;
        for (int frame = 0, inGame = 0; frame < 60 * 30 && inGame < 120; ++frame) {
            const auto start = Clock::now();
            application.Frame(1.0 / 60.0);
            const auto end = Clock::now();
            if (first < 0.0) {
                first = std::chrono::duration<double>(end - launch).count();
            } else {
                longest = std::max(longest, std::chrono::duration<double>(end - start).count());
            }
            if (world.scenes().activeScene() == "MyGame") ++inGame;
        }
        state.SetIterationTime(longest);
        state.counters["first_frame_ms"] = first * 1e3;
    }
}
BENCHMARK(BM_LaunchLongestFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor of the launch's first frame on this machine: a bare SDL window with the game's
// GL 3.3 core context, cleared once, timed as BM_LaunchLongestFrame times its first frame
// (to the frame handed to the driver); shown_ms adds the present and the wait for it.
void BM_LaunchFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto launch = Clock::now();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError("no display: run under xvfb-run");
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        int width = 0, height = 0;
        WindowSize(width, height);
        SDL_Window* window = SDL_CreateWindow("Orrery", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            state.SkipWithError("no OpenGL 3.3 core context");
            if (window) SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return;
        }
        SDL_GL_SetSwapInterval(0);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
        const auto handed = Clock::now();
        SDL_GL_SwapWindow(window);
        glFinish();
        const auto shown = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(handed - launch).count());
        state.counters["shown_ms"] = std::chrono::duration<double, std::milli>(shown - launch).count();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
BENCHMARK(BM_LaunchFloor)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
