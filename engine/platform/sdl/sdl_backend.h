#pragma once
// The desktop backend: an SDL2 window (portrait 540 x 960 by default, resizable, high-DPI
// aware) with an OpenGL 3.3 core context through libepoxy, the scene, effect and UI renderers,
// mouse/touch/key input, sound output and PNG screenshots.
//
//   engine::SdlBackend backend(540, 960);
//   if (!backend.Open(world)) return 1;   // no display: backend.error() says how to run
//   engine::Application(world, backend).Run();
//
// Minimising the window pauses the application, restoring it resumes; closing asks to quit.
// Without a size given (0 x 0), the window opens where the player left it (WindowPlacement).
// F12 saves a screenshot into the pictures folder (or the fallback folder) and says where for
// two seconds; F11 toggles fullscreen; F3 toggles the stats overlay. Frames are drawn straight into the window's
// back buffer (a copy from an off-screen buffer costs as much as a whole layer of the scene on
// software renderers) and shown when the next frame starts drawing.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/backend.h"
#include "engine/platform/desktop_shell.h"
#include "engine/platform/sdl/backend_overlay.h"
#include "engine/platform/sdl/frame_stats.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/window_placement.h"

struct SDL_Window;

namespace engine {

class AudioOutput;
class SceneRenderer;
class SdlInput;
class UiRenderer;

class SdlBackend : public Backend, public DesktopShell {
public:
    // A size of 0 x 0: where the store says the window was, else 540 x 960.
    SdlBackend(int width = 540, int height = 960);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Settings that take effect at Open.
    void SetVsync(bool on) { vsync_ = on; }
    void SetAudio(bool on) { audio_ = on; }
    // Frames per second at most (0: as fast as it goes). Default 60.
    void SetFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond > 0 ? framesPerSecond : 0; }
    // Off: every mesh instance is drawn by a call of its own (to measure what instancing saves).
    void SetInstancing(bool on);
    // Where F12 saves when the user has no pictures folder (the player's data folder).
    void SetScreenshotFallback(std::filesystem::path folder) { screenshotFallback_ = std::move(folder); }
    // The window's icon: `size` x `size` pixels, 0xAARRGGBB each, not premultiplied.
    void SetIcon(int size, std::vector<std::uint32_t> pixels) { iconSize_ = size, icon_ = std::move(pixels); }
    // The smallest window, in points, at which the layout stays readable.
    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 640;

    bool Open(World& world) override;
    void PollEvents(World& world) override;
    void Render(World& world) override;
    double NextFrameSeconds() override;
    // Saves the last drawn frame (it waits in the back buffer until the next one is drawn).
    bool CaptureScreenshot(const std::filesystem::path& file) override;
    const char* name() const override { return "sdl"; }
    // The desktop's clipboard (SDL's) and the overlay's notice, installed while the window is open.
    bool SetClipboardText(const std::string& text) override;
    void ShowNotice(const std::string& text) override;

    // Why Open failed, in one line.
    const std::string& error() const { return error_; }
    const std::string& glRenderer() const { return glRenderer_; }
    const RenderStats& lastStats() const { return stats_; }
    const BackendOverlay& overlay() const { return overlay_; }
    bool fullscreen() const { return fullscreen_; }
    // Blocks until the GPU has finished the frames sent so far (for timing).
    void WaitForGpu() const;

private:
    bool Fail(std::string message);
    void ShowIcon();
    void Draw(World& world);
    void UpdateGeometry(World& world);
    void SetPaused(World& world, bool paused);
    // F3, F11 and F12, taken before the frame is drawn (the screenshot after).
    void TakeRequests(World& world);
    void SaveScreenshot();
    void ToggleFullscreen(World& world);
    // The stored place of the display the window was last on (or the first display's).
    std::optional<WindowPlacement> RestoredPlacement() const;
    // Keeps the window's place, size and fullscreen in the store (not while --window rules).
    void RememberPlacement();
    double Now() const;

    bool sizeGiven_;
    int width_;
    int height_;
    bool vsync_ = true;
    bool audio_ = true;
    bool instancing_ = true;
    int frameCap_ = 60;
    bool paused_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool controllersStarted_ = false;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<AudioOutput> sound_;
    RenderStats stats_;
    std::string error_;
    std::string glRenderer_;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool drawn_ = false;
    int warmStep_ = 0;  // the next UiRenderer::WarmUp step; -1 when all are done
    bool fullscreen_ = false;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    int windowedX_ = 0;
    int windowedY_ = 0;
    bool screenshotDue_ = false;
    std::filesystem::path screenshotFallback_;
    int iconSize_ = 0;
    std::vector<std::uint32_t> icon_;
    BackendOverlay overlay_;
    FrameStats frames_;
    double lastInterval_ = 0.0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double lastFrame_ = 0.0;
};

}  // namespace engine
