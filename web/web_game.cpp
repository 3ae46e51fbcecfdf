/*
 * Builds the game in dependency order, then lets the page step, pause, export, import and query
 * it. Start has to succeed before the other calls, which use the pointers it fills without
 * checking them. Preferences reach the store through the global PlayerPrefs, and each commit there
 * tells the page to copy the store out. A quit or an import sets ended_, which keeps Frame and
 * Pause away from the application from then on.
 */
#include "web/web_game.h"

#include <emscripten.h>

#include <fstream>

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/app/save_warning.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/auto_backups.h"
#include "engine/prefs/backup_store.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_export.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/prefs/store_lock.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "main/store_tools.h"
#include "scenes/game_registry.h"
#include "services/demo_video_mode.h"
#include "services/native_share_helper.h"

namespace {

// The page copies the store out to IndexedDB (one copy at a time, the newest last).
void CopyStoreOut() {
    EM_ASM(if (Module.orreryStoreChanged) Module.orreryStoreChanged(););
}

// The browser's console shows each line at its level.
void LogToConsole(engine::LogLevel level, std::string_view message) {
    // The copy supplies the terminating zero that "%s" needs and a string_view does not promise.
    const std::string line(message);
    switch (level) {
        case engine::LogLevel::Error: emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "%s", line.c_str()); break;
        case engine::LogLevel::Warning: emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "%s", line.c_str()); break;
        default: emscripten_log(EM_LOG_CONSOLE, "%s", line.c_str()); break;
    }
}

}  // namespace

WebGame::WebGame() = default;

// The global backend is cleared before any member goes. Members then go in reverse order of
// declaration: autoBackups_ before the stores it was given, lock_ last.
WebGame::~WebGame() { engine::PlayerPrefs::SetBackend(nullptr); }

bool WebGame::Start() {
    engine::Log::SetSink(LogToConsole);
    std::string error;
    // Another tab of the game is turned away by the page before it starts one; the lock is
    // taken all the same, as on the desktop.
    lock_ = engine::StoreLock::Acquire(kSaveFolder, error);
    // Without the lock prefs_ stays null, so the check below covers both failures and logs
    // whichever error was set.
    if (lock_) prefs_ = engine::SqlitePrefs::Open(StorePathIn(kSaveFolder), &error);
    if (!prefs_) {
        engine::Log::Error("orrery: " + error);
        return false;
    }
    prefs_->SetOnCommitted(CopyStoreOut);
    backups_ = engine::BackupStore::Open(std::filesystem::path(kSaveFolder) / engine::BackupStore::kFileName, error);
    if (!backups_) engine::Log::Warning(error + "; the game runs without automatic backups");
    // Set before the game is registered and the first scene loads, so preferences used there go to
    // this store.
    engine::PlayerPrefs::SetBackend(prefs_);
    // The stand-in for the phone's rewarded videos, as the desktop offers it; no analytics.
    UseDemoVideos(DemoVideoMode::On);
    NativeShareHelper::DataFolder = kSaveFolder;

    world_ = std::make_unique<engine::World>();
    RegisterGame(*world_);
    engine::SaveWarning::Create(*world_);
    backend_ = std::make_unique<engine::SdlBackend>();
    backend_->SetFrameCap(0);  // the browser paces the frames
    app_ = std::make_unique<engine::Application>(*world_, *backend_);
    if (backups_) {
        autoBackups_ = std::make_unique<engine::AutoBackups>(*backups_, *prefs_);
        app_->SetFrameTask([this](double seconds) { autoBackups_->Advance(seconds); });
    }
    // The first scene loads only if the backend opened; either failure makes Start return false.
    return backend_->Open(*world_) && world_->scenes().LoadSceneImmediately(world_->scenes().firstScene());
}

bool WebGame::Frame() {
    if (ended_) return false;
    app_->Frame(backend_->NextFrameSeconds());
    EM_ASM({ if (Module.orreryFrameDrawn) Module.orreryFrameDrawn(); });
    // A quit requested during a frame takes effect after that frame has run and the page has been
    // told.
    if (!world_->quitRequested()) return true;
    app_->Quit();
    ended_ = true;
    return false;
}

void WebGame::Pause(bool paused) {
    // Pausing saves, which after an import would write the old game over the new store.
    if (!ended_) app_->Pause(paused);
}

std::string WebGame::Export() const { return engine::PrefsToExport(prefs_->All()); }

std::string WebGame::Import(const std::string& text) {
    engine::PrefEntries entries;
    // This parse only checks the text; its entries are dropped, and ImportStore works from the
    // file written below.
    if (const auto read = engine::PrefsFromExport(text, entries); !read) return read.error();
    if (!backups_) return "there is no backup store to keep the game before the import";
    const std::filesystem::path file = "/tmp/import.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // ImportStore reads it.
    std::ofstream(file, std::ios::binary) << text;
    if (ImportStore(*prefs_, *backups_, file) != 0) return "the import failed (the console says why)";
    // The game's state in memory is the old one: it ends without saving it over the import.
    ended_ = true;
    return {};
}

std::string WebGame::Scene() const { return world_->scenes().activeScene(); }

std::string WebGame::Point(const std::string& path) const {
    const engine::GameObject* object = world_->FindIncludingInactive(path);
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !object->activeInHierarchy()) return {};
    const engine::Screen& screen = world_->screen();
    const engine::vec2 centre = rect->ScreenRect().center();
    const float ratio = screen.pixelRatio();
    // Screen pixels count up from the bottom, CSS pixels down from the top. With height 1600 and
    // ratio 2, a centre of (300, 1200) gives x 150 and y (1600 - 1200) / 2 = 200.
    return fmt::format("{},{}", centre.x / ratio, (static_cast<float>(screen.height()) - centre.y) / ratio);
}

// Unlike Point, this answers for inactive objects too; a missing object and an empty text both
// give an empty string.
std::string WebGame::Text(const std::string& path) const {
    const engine::GameObject* object = world_->FindIncludingInactive(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->PlainText() : std::string();
}
