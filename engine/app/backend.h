#pragma once
// What a platform gives the frame loop: events in, pixels (and sound) out, and the pace.
// The headless backend and the SDL backend implement the same interface, so game code runs
// unchanged on both.
#include <filesystem>

namespace engine {

class World;

class Backend {
public:
    virtual ~Backend() = default;

    // Sets the screen size and anything else the world needs before the first frame.
    virtual bool Open(World& world) = 0;
    // Feeds input, raises pause/resume (Application::Pause) and asks to quit (World::RequestQuit).
    virtual void PollEvents(World& world) = 0;
    // Draws the frame between LateUpdate and the end of the frame.
    virtual void Render(World& world) = 0;
    // Waits for the next frame and returns the real seconds since the previous one.
    virtual double NextFrameSeconds() = 0;
    // Saves the last drawn frame as PNG; false when there are no pixels (headless).
    virtual bool CaptureScreenshot(const std::filesystem::path& /*file*/) { return false; }
    virtual const char* name() const = 0;
};

}  // namespace engine
