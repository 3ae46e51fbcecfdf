// The `orrery` program: picks a backend, opens the player's store, registers the game and runs it.
#include <cstdio>
#include <iostream>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/headless/scenario_runner.h"
#include "engine/prefs/default_prefs_path.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_json.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "main/command_line.h"
#include "scenes/game_registry.h"
#include "services/analytics_file.h"
#include "services/demo_video_mode.h"
#include "services/native_share_helper.h"

#ifdef ORRERY_HAS_SDL
#include "engine/platform/sdl/demo_scene.h"
#include "engine/platform/sdl/sdl_backend.h"
#endif

namespace {

// The store lives in the user's data folder unless --data-dir says otherwise. A store that
// cannot be opened falls back to memory, so the game still runs (and says so).
void OpenPreferences(const CommandLine& line) {
    const auto path = line.dataDir ? *line.dataDir / "prefs.sqlite3" : engine::DefaultPrefsPath();
    std::string error;
    if (auto store = engine::SqlitePrefs::Open(path, &error)) {
        engine::PlayerPrefs::SetBackend(std::move(store));
        return;
    }
    engine::Log::Error("preferences: cannot open " + path.string() + " (" + error + "); progress will not be kept");
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
}

int RunScript(engine::Application& app, double frameSeconds, const std::filesystem::path& script) {
    engine::ScenarioRunner runner(app, frameSeconds);
    const auto result = runner.RunFile(script);
    if (!result.passed) {
        std::fprintf(stderr, "FAILED %s\n", result.message.c_str());
        return 1;
    }
    std::printf("passed %s (%d lines)\n", script.string().c_str(), result.line);
    return 0;
}

int RunHeadless(engine::World& world, const CommandLine& line) {
    engine::HeadlessBackend backend;
    engine::Application app(world, backend);
    if (line.script) return RunScript(app, backend.step(), *line.script);
    backend.Open(world);
    if (!world.scenes().LoadSceneImmediately(world.scenes().firstScene())) return 1;
    const double seconds = line.seconds.value_or(5.0);
    app.Run({.seconds = seconds, .frames = {}});
    app.Quit();
    std::printf("headless session: %.1f simulated seconds, %llu frames, ended in scene %s, %zu objects\n", seconds,
                static_cast<unsigned long long>(world.clock().frameCount()), world.scenes().activeScene().c_str(),
                world.objectCount());
    return 0;
}

#ifdef ORRERY_HAS_SDL
int RunWindow(engine::World& world, const CommandLine& line) {
    engine::SdlBackend backend(line.windowWidth, line.windowHeight);
    if (line.dataDir) backend.SetScreenshotFallback(*line.dataDir);
    if (line.screenshot) {
        // A capture run renders its frames as fast as it can.
        backend.SetFrameCap(0);
        backend.SetVsync(false);
    }
    engine::Application app(world, backend);
    world.resources().SetBackgroundLoading(true);
    if (!backend.Open(world)) return 1;  // the backend said why, in one line
    const std::string first = line.demo ? "Demo" : world.scenes().firstScene();
    if (!world.scenes().LoadSceneImmediately(first)) return 1;
    engine::RunLimits limits;
    limits.seconds = line.seconds;
    if (line.frames) limits.frames = static_cast<std::uint64_t>(*line.frames);
    // A capture run without limits shoots once the first frames are drawn, then ends.
    constexpr std::uint64_t kScreenshotFrames = 30;
    if (line.screenshot && !limits.frames && !limits.seconds) limits.frames = kScreenshotFrames;
    app.Run(limits);
    int status = 0;
    if (line.screenshot && !backend.CaptureScreenshot(*line.screenshot)) {
        std::fprintf(stderr, "could not save the screenshot %s\n", line.screenshot->string().c_str());
        status = 1;
    }
    app.Quit();
    return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "orrery: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (line->help) {
        std::printf("%s", Usage());
        return 0;
    }
    if (line->demoVideos) {
        const auto mode = ParseDemoVideoMode(*line->demoVideos);
        if (!mode) {
            std::fprintf(stderr, "orrery: unknown demo video mode %s\n%s", line->demoVideos->c_str(), Usage());
            return 2;
        }
        UseDemoVideos(*mode);
    }
    OpenPreferences(*line);
    const auto dataFolder = line->dataDir.value_or(engine::DefaultPrefsPath().parent_path());
    if (!line->noAnalytics) UseAnalyticsFile(dataFolder);
    NativeShareHelper::DataFolder = dataFolder;
    if (line->dumpPrefs) {
        std::printf("%s\n", engine::PrefsToJson(*engine::PlayerPrefs::Backend()).c_str());
        return 0;
    }

    engine::World world;
    RegisterGame(world);
#ifdef ORRERY_HAS_SDL
    if (line->demo) engine::RegisterDemoScene(world);
    if (!line->headless && !line->script) return RunWindow(world, *line);
#else
    if (!line->headless && !line->script) {
        std::printf("orrery: built without the desktop window; running a headless session\n");
    }
#endif
    return RunHeadless(world, *line);
}
