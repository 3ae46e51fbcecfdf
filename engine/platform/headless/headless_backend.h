#pragma once
// The backend without pixels: a fixed-step virtual clock (60 frames a second by default) and
// input injected by tests and scenario scripts. It implements the same interface as the
// desktop backend, so everything but drawing and sound runs the same here.
#include "engine/app/backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int width = 1080, int height = 1920, double framesPerSecond = 60.0)
        : width_(width), height_(height), step_(1.0 / framesPerSecond) {}

    bool Open(World& world) override;
    void PollEvents(World&) override {}
    void Render(World&) override {}
    double NextFrameSeconds() override { return step_; }
    // Nothing is drawn here, so the capture is the empty frame of the screen's size: saving and
    // sharing a picture run as they do in the window.
    bool CaptureScreenshot(const std::filesystem::path& file) override;
    const char* name() const override { return "headless"; }
    double step() const { return step_; }

private:
    int width_;
    int height_;
    double step_;
};

}  // namespace engine
