#pragma once
// The game in a browser page: the desktop window's backend (SDL on WebGL2) driven by the
// page's animation frames, on the same store, which lives in the browser's IndexedDB (the
// page mounts it at kSaveFolder before the game starts and copies it out after every commit).
//
//   WebGame& game = *new WebGame;       // lives as long as the page
//   if (!game.Start()) return 1;        // said why on the console
//   emscripten_set_main_loop_arg(...);  // then game.Frame() once an animation frame
#include <memory>
#include <string>

namespace engine {
class Application;
class AutoBackups;
class BackupStore;
class SdlBackend;
class SqlitePrefs;
class StoreLock;
class World;
}  // namespace engine

class WebGame {
public:
    static constexpr const char* kSaveFolder = "/save/orrery";

    WebGame();
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    bool Start();
    // One frame; false once the game has ended (it asked to quit, or an import replaced it).
    bool Frame();

    // A tab sent to the background (or closed) pauses the game as a phone's home button does:
    // it saves, and the browser draws no frames until the tab comes back.
    void Pause(bool paused);

    // The store as an export file's text.
    std::string Export() const;
    // Checks the text as an export file and, when it passes, makes it the store (after a
    // "before-import" backup) and ends this game, which the page then starts again from it.
    // Empty when imported, else why nothing changed.
    std::string Import(const std::string& text);

    // For the page's tests: the scene shown, the centre of a UI object in CSS pixels ("x,y",
    // empty when there is no such object or it is hidden) and the plain text of a UI text.
    std::string Scene() const;
    std::string Point(const std::string& path) const;
    std::string Text(const std::string& path) const;

private:
    std::unique_ptr<engine::StoreLock> lock_;
    std::shared_ptr<engine::SqlitePrefs> prefs_;
    std::unique_ptr<engine::BackupStore> backups_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::AutoBackups> autoBackups_;
    bool ended_ = false;
};
