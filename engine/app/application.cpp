/*
 * Runs the game frame by frame and ties pausing and quitting to saving the preferences. Run
 * repeats Frame until the world wants to quit or a limit is hit, while Quit is a separate, final
 * step for the caller.
 */
#include "engine/app/application.h"

#include "engine/app/backend.h"
#include "engine/app/quit_signals.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Application* current = nullptr;
}  // namespace

Application::Application(World& world, Backend& backend) : world_(world), backend_(backend) { current = this; }

Application::~Application() {
    // A newer Application may have replaced this one as current, and must stay registered.
    if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

void Application::Frame(double realSeconds) {
    backend_.PollEvents(world_);
    // The request is set before the update, yet this frame still completes, because Run tests it
    // only between frames.
    if (QuitSignals::Received() != 0) world_.RequestQuit();
    world_.Update(realSeconds);
    backend_.Render(world_);
    world_.EndFrame();
    PlayerPrefs::Advance(realSeconds);
    if (frameTask_) frameTask_(realSeconds);
}

void Application::Run(const RunLimits& limits) {
    double elapsed = 0.0;
    std::uint64_t frames = 0;
    double frameSeconds = 0.0;
    while (!world_.quitRequested()) {
        if (limits.frames && frames >= *limits.frames) break;
        // The small margin absorbs rounding in the summed frame times, which could otherwise cost
        // one extra frame.
        if (limits.seconds && elapsed >= *limits.seconds - 1e-9) break;
        Frame(frameSeconds);
        ++frames;
        frameSeconds = backend_.NextFrameSeconds();
        elapsed += frameSeconds;
    }
}

void Application::Pause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    world_.ApplicationPause(paused);
    if (paused && !PlayerPrefs::Save()) Log::Warning("preferences could not be saved at pause");
}

bool Application::Quit() {
    if (quit_) return saved_;
    // Set before the quit hooks run, so a hook that calls Quit again returns at once.
    quit_ = true;
    world_.ApplicationQuit();
    saved_ = PlayerPrefs::Save();
    if (!saved_) Log::Warning("preferences could not be saved at quit");
    return saved_;
}

}  // namespace engine
