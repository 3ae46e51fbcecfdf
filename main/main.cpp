// The `orrery` program: picks a backend, takes the data folder's lock, opens the player's store
// and its backups, registers the game and runs it. The store tools run instead of a game.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/app/quit_signals.h"
#include "engine/app/save_warning.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/headless/scenario_runner.h"
#include "engine/prefs/auto_backups.h"
#include "engine/prefs/backup_store.h"
#include "engine/prefs/default_prefs_path.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/prefs/store_lock.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "core/date_tools.h"
#include "main/command_line.h"
#include "main/fatal_message.h"
#include "main/game_data.h"
#include "main/game_icon.h"
#include "main/store_tools.h"
#include "scenes/game_registry.h"
#include "services/analytics_file.h"
#include "services/demo_video_mode.h"
#include "services/native_share_helper.h"
#include "sim/simulator.h"
#include "orrery_version.h"

#ifdef ORRERY_HAS_SDL
#include "engine/platform/sdl/demo_scene.h"
#include "engine/platform/sdl/sdl_backend.h"
#endif

namespace {

bool WantsWindow(const CommandLine& line) {
#ifdef ORRERY_HAS_SDL
    return !line.headless && !line.script && !line.storeTool();
#else
    (void)line;
    return false;
#endif
}

// What the game runs on: the lock first, so a second game never opens the store at all.
struct OpenStore {
    std::unique_ptr<engine::StoreLock> lock;
    std::shared_ptr<engine::SqlitePrefs> prefs;
    std::unique_ptr<engine::BackupStore> backups;
};

// A store that cannot be opened stops the game: starting afresh would hide the player's
// progress behind a new game. So does a store with no game beside backups of one (a deleted or
// emptied file, not a first run), unless the command line replaces it on purpose; either is
// left as it was. The backups are a help, not a need: without them it plays on.
std::optional<OpenStore> Open(const CommandLine& line, const std::filesystem::path& dataDir, std::string& error) {
    OpenStore store;
    store.lock = engine::StoreLock::Acquire(dataDir, error);
    if (!store.lock) return std::nullopt;
    const bool replacesStore = line.newGame || line.restoreBackup || line.importFile;
    if (const std::string lacks = replacesStore ? "" : WhatTheStoreLacks(dataDir); !lacks.empty()) {
        if (const auto newest = NewestGameBackup(dataDir)) {
            error = lacks + ", but the backups hold a game; nothing was changed. " + RestoreHint(*newest);
            return std::nullopt;
        }
    }
    store.prefs = engine::SqlitePrefs::Open(StorePathIn(dataDir), &error);
    if (!store.prefs) {
        if (const auto newest = NewestGameBackup(dataDir)) error += ". Move it aside; " + RestoreHint(*newest);
        return std::nullopt;
    }
    std::string why;
    store.backups = engine::BackupStore::Open(dataDir / engine::BackupStore::kFileName, why);
    if (!store.backups) engine::Log::Warning(why + "; the game runs without automatic backups");
    return store;
}

// Quits the application; a store that still cannot be saved makes the exit a failure, and the
// player is told what is on disk and what is not.
int Finish(engine::Application& app, int status) {
    // A full disk may take the commit a moment later: a failed one gives its space back.
    if (app.Quit() || engine::PlayerPrefs::Save()) return status;
    const std::string unsaved = engine::PlayerPrefs::Backend()->UnsavedChanges();
    if (unsaved.empty()) return status;  // every change is committed; only the last sync failed
    std::fprintf(stderr, "orrery: %s; %s\n", engine::PlayerPrefs::CommitError().c_str(), unsaved.c_str());
    return 1;
}

void KeepBackups(engine::Application& app, OpenStore& store, std::unique_ptr<engine::AutoBackups>& autoBackups) {
    if (!store.backups) return;
    autoBackups = std::make_unique<engine::AutoBackups>(*store.backups, *store.prefs);
    app.SetFrameTask([&autoBackups](double seconds) { autoBackups->Advance(seconds); });
}

// A scenario command of one whole number; `run` returns why it refused the number, or nothing.
engine::ScenarioRunner::ExtraCommand NumberCommand(std::string usage, std::function<std::string(long long)> run) {
    return [usage = std::move(usage), run = std::move(run)](const std::vector<std::string>& words) -> std::string {
        long long number = 0;
        if (words.size() != 2) return usage;
        const std::string& text = words[1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) return usage;
        return run(number);
    };
}

int RunScript(engine::Application& app, double frameSeconds, const std::filesystem::path& script) {
    engine::ScenarioRunner runner(app, frameSeconds);
    // `set-clock SECONDS`: the device's clock stands at that Unix time, for absences played out.
    runner.AddCommand("set-clock", NumberCommand("set-clock needs a number of seconds", [](long long seconds) {
                          if (DateTools::SetFixedClock(seconds)) return std::string();
                          return fmt::format("set-clock {} is outside the clock's range ({} to {})", seconds,
                                             DateTools::kEarliestClock, DateTools::kLatestClock);
                      }));
    // `seed-random N`: the game's random numbers start again from that seed, so a scenario can
    // tell which prize a wheel picks.
    runner.AddCommand("seed-random", NumberCommand("seed-random needs a number", [](long long seed) {
                          engine::Random::Seed(static_cast<std::uint32_t>(seed));
                          return std::string();
                      }));
    const auto result = runner.RunFile(script);
    if (!result.passed) {
        std::fprintf(stderr, "FAILED %s\n", result.message.c_str());
        return Finish(app, 1);
    }
    std::printf("passed %s (%d lines)\n", script.string().c_str(), result.line);
    return Finish(app, 0);
}

int RunHeadless(engine::World& world, const CommandLine& line, OpenStore& store) {
    engine::HeadlessBackend backend;
    engine::Application app(world, backend);
    std::unique_ptr<engine::AutoBackups> autoBackups;
    KeepBackups(app, store, autoBackups);
    if (line.script) return RunScript(app, backend.step(), *line.script);
    backend.Open(world);
    if (!world.scenes().LoadSceneImmediately(world.scenes().firstScene())) return 1;
    const double seconds = line.seconds.value_or(5.0);
    app.Run({.seconds = seconds, .frames = {}});
    const int status = Finish(app, 0);
    std::printf("headless session: %.1f simulated seconds, %llu frames, ended in scene %s, %zu objects\n",
                world.clock().unscaledTime(), static_cast<unsigned long long>(world.clock().frameCount()),
                world.scenes().activeScene().c_str(), world.objectCount());
    return status;
}

#ifdef ORRERY_HAS_SDL
int RunWindow(engine::World& world, const CommandLine& line, OpenStore& store) {
    engine::SdlBackend backend(line.windowWidth, line.windowHeight);
    constexpr int kIconSize = 64;
    backend.SetIcon(kIconSize, GameIconPixels(kIconSize));
    if (line.dataDir) backend.SetScreenshotFallback(*line.dataDir);
    if (line.screenshot) {
        // A capture run renders its frames as fast as it can.
        backend.SetFrameCap(0);
        backend.SetVsync(false);
    }
    engine::Application app(world, backend);
    std::unique_ptr<engine::AutoBackups> autoBackups;
    KeepBackups(app, store, autoBackups);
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
    return Finish(app, status);
}
#endif

// The scene asked for on the command line becomes the first; an unknown one is refused.
bool StartAtAskedScene(engine::SceneManager& scenes, const CommandLine& line) {
    if (!line.scene || scenes.SetFirstScene(*line.scene)) return true;
    std::string names;
    for (const std::string& name : scenes.Names()) names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "orrery: there is no scene %s; the scenes are: %s\n", line.scene->c_str(), names.c_str());
    return false;
}

int RunGame(const CommandLine& line, OpenStore& store) {
    engine::PlayerPrefs::SetBackend(store.prefs);
    engine::World world;
    RegisterGame(world);
    if (!StartAtAskedScene(world.scenes(), line)) {
        engine::PlayerPrefs::SetBackend(nullptr);
        return 2;
    }
    engine::SaveWarning::Create(world);
#ifdef ORRERY_HAS_SDL
    if (line.demo) engine::RegisterDemoScene(world);
    const int status = WantsWindow(line) ? RunWindow(world, line, store) : RunHeadless(world, line, store);
#else
    if (!line.headless && !line.script) {
        std::printf("orrery: built without the desktop window; running a headless session\n");
    }
    const int status = RunHeadless(world, line, store);
#endif
    engine::PlayerPrefs::SetBackend(nullptr);  // the store closes with the game, not at exit
    return status;
}

// A simulation starts from a copy of the folder's store, taken under its lock, and never
// writes to it: a designer's run must not touch the player's progress.
int Simulate(const CommandLine& line) {
    SimOptions options;
    options.strategy = *line.strategy;
    options.hours = *line.hours;
    options.out = *line.out;
    options.tapsPerSecond = line.tapsPerSecond.value_or(options.tapsPerSecond);
    options.seed = line.seed.value_or(options.seed);
    options.videos = line.videos.value_or(options.videos);
    options.blackHole = line.blackHole;
    std::string error;
    if (line.dataDir) {
        const auto lock = engine::StoreLock::Acquire(*line.dataDir, error);
        const auto prefs = lock ? engine::SqlitePrefs::Open(StorePathIn(*line.dataDir), &error) : nullptr;
        if (!prefs) {
            std::fprintf(stderr, "orrery: %s\n", error.c_str());
            return 1;
        }
        options.start = prefs->All();
    }
    // The game's info lines and its warnings about screens not built yet (which the player
    // meets again every few minutes) would bury the progress bar; errors still show.
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const int status = RunSimulation(options, error);
    if (status != 0) std::fprintf(stderr, "orrery: %s\n", error.c_str());
    return status;
}

int RunStoreTool(const CommandLine& line, OpenStore& store) {
    if (!store.backups) return 1;  // said why when it was opened
    if (line.importFile) return ImportStore(*store.prefs, *store.backups, *line.importFile);
    return RestoreBackup(*store.prefs, *store.backups, *line.restoreBackup);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe on stdout or stderr (orrery | head) makes a write fail, never ends the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::string error;
    const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "%s\n", BadUsageLine(error).c_str());
        return 2;
    }
    if (line->help) {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    if (line->version) {
        std::printf("orrery %s\n", ORRERY_VERSION);
        return 0;
    }
    if (line->demoVideos) {
        const auto mode = ParseDemoVideoMode(*line->demoVideos);
        if (!mode) {
            std::fprintf(stderr, "%s\n", BadUsageLine("unknown demo video mode " + *line->demoVideos).c_str());
            return 2;
        }
        UseDemoVideos(*mode);
    }
    // The store tools work on the store alone; a game without its data stops before the store.
    if (!line->storeTool()) {
        if (const std::string missing = MissingGameData(engine::DefaultDataDirectory()); !missing.empty()) {
            std::fprintf(stderr, "orrery: %s\n", missing.c_str());
            return 1;
        }
    }
    if (line->simulate) return Simulate(*line);
    const engine::QuitSignals signals;
    const auto dataDir = line->dataDir.value_or(engine::DefaultPrefsPath().parent_path());
    if (line->listBackups) return ListBackups(dataDir);
    if (line->dumpPrefs) return DumpStore(dataDir);
    if (line->exportFile) return ExportStore(dataDir, *line->exportFile);

    auto store = Open(*line, dataDir, error);
    if (!store) {
        ShowFatalMessage(error, WantsWindow(*line));
        return 1;
    }
    if (line->newGame) {
        if (const int status = StartNewGame(*store->prefs, store->backups.get(), dataDir); status != 0) return status;
    }
    if (!line->noAnalytics) UseAnalyticsFile(dataDir);
    NativeShareHelper::DataFolder = dataDir;
    return line->storeTool() ? RunStoreTool(*line, *store) : RunGame(*line, *store);
}
