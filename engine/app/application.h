#pragma once
// The frame loop shared by every backend:
//   poll events -> World::Update -> backend draws -> World::EndFrame -> store commits -> wait
// Each frame lets the preferences store commit what has waited long enough; pausing and
// quitting save it at once. A quit signal (QuitSignals) asks the world to quit.
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Backend;
class World;

struct RunLimits {
    std::optional<double> seconds;        // stop after this much real (or simulated) time
    std::optional<std::uint64_t> frames;  // stop after this many frames
};

class Application {
public:
    Application(World& world, Backend& backend);
    ~Application();

    // Runs until the world asks to quit or a limit is reached; the caller then calls Quit.
    void Run(const RunLimits& limits = {});
    // One frame with the given real duration.
    void Frame(double realSeconds);
    // Runs after every frame with the frame's real (or simulated) seconds, after the store's
    // own commit; one task, set before running.
    void SetFrameTask(std::function<void(double seconds)> task) { frameTask_ = std::move(task); }
    // Pause (minimised, sent to the background) and resume.
    void Pause(bool paused);
    // The application's end: quit hooks, then the store is saved. False when it could not be
    // (PlayerPrefs::CommitError says why); a second call answers the same.
    bool Quit();

    World& world() { return world_; }
    Backend& backend() { return backend_; }
    // The application that is running, for the few operations a platform owns (screenshots).
    static Application* Current();

private:
    World& world_;
    Backend& backend_;
    bool paused_ = false;
    bool quit_ = false;
    bool saved_ = false;
    std::function<void(double)> frameTask_;
};

}  // namespace engine
