#pragma once
// The frame loop shared by every backend:
//   poll events -> World::Update -> backend draws -> World::EndFrame -> wait for the next frame
// Pausing and quitting save the preferences store, so nothing set before is lost.
#include <cstdint>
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
    // Pause (minimised, sent to the background) and resume.
    void Pause(bool paused);
    // The application's end: quit hooks, then the store is saved.
    void Quit();

    World& world() { return world_; }
    Backend& backend() { return backend_; }
    // The application that is running, for the few operations a platform owns (screenshots).
    static Application* Current();

private:
    World& world_;
    Backend& backend_;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace engine
