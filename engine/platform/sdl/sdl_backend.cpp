#include "engine/platform/sdl/sdl_backend.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <malloc.h>
#endif

#include <cstdlib>
#include <thread>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/audio_output.h"
#include "engine/platform/sdl/font_lookup.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/quiet_stderr.h"
#include "engine/platform/sdl/painted_video_playback.h"
#include "engine/platform/sdl/scene_renderer.h"
#include "engine/platform/sdl/shaped_text_geometry.h"
#include "engine/platform/screenshot_folder.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/platform/sdl/window_placement.h"
#include "engine/prefs/player_prefs.h"
#include "engine/platform/sdl/ui_renderer.h"
#include "engine/prefs/default_prefs_path.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const char* kHowToRun = "run it under xvfb-run (xvfb-run -a orrery ...) or with --headless";

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// A software GL driver rebuilds its per-frame bins from large blocks. By default glibc maps
// each one afresh and returns it at free, so every frame pays for zeroing new pages (about a
// tenth of a frame with 20 000 pieces); keeping freed memory in the heap reuses it instead.
void KeepLargeBlocksInTheHeap() {
#ifndef __EMSCRIPTEN__
    constexpr int kBytes = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kBytes);
    mallopt(M_TRIM_THRESHOLD, kBytes);
#endif
}

// A page always has its canvas; a desktop needs a display server.
bool DisplayReachable() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
#endif
}

// OpenGL 3.3 core on the desktop; in the browser WebGL2, which SDL gives as OpenGL ES 3.0.
void AskForContext() {
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

SdlBackend::SdlBackend(int width, int height)
    : sizeGiven_(width > 0 && height > 0),
      width_(width > 0 ? width : 540),
      height_(height > 0 ? height : 960),
      input_(std::make_unique<SdlInput>()),
      screenshotFallback_(DefaultPrefsPath().parent_path()) {}

SdlBackend::~SdlBackend() {
    DesktopShell::Remove(this);
    // GL objects go while their context is still current.
    scene_.reset();
    ui_.reset();
    sound_.reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (input_) input_->CloseControllers();
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::SetInstancing(bool on) {
    instancing_ = on;
    if (scene_) scene_->SetInstancing(on);
}

void SdlBackend::ShowIcon() {
    if (iconSize_ <= 0 || icon_.size() != static_cast<size_t>(iconSize_) * static_cast<size_t>(iconSize_)) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(icon_.data(), iconSize_, iconSize_, 32, iconSize_ * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;  // a window without its icon still plays
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SdlBackend::Fail(std::string message) {
    error_ = std::move(message);
    Log::Error(error_);
    return false;
}

double SdlBackend::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool SdlBackend::Open(World& world) {
    KeepLargeBlocksInTheHeap();
    const bool driverRequested = EnvSet("SDL_VIDEODRIVER");
    // Without a display server there is nothing to try (and the tries only print noise).
    if (!driverRequested && !DisplayReachable()) {
        return Fail(std::string("no display: ") + kHowToRun);
    }
    FontLookup fonts;
    bool started = false;
    {
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started) return Fail(std::string("no display (") + SDL_GetError() + "): " + kHowToRun);
    sdlStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; only take them on request.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !driverRequested) {
        return Fail(std::string("no display: ") + kHowToRun);
    }
    // Controllers are a bonus: without them the keyboard and mouse play on. Their events come
    // while the window is in the background too (a handheld's overlay may hold the focus).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    AskForContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A size asked for on the command line wins for this run; else the window opens where the
    // player left it.
    const std::optional<WindowPlacement> restored = sizeGiven_ ? std::nullopt : RestoredPlacement();
    {
        QuietStderr quiet;
        const int x = restored ? restored->x : SDL_WINDOWPOS_CENTERED, y = restored ? restored->y : SDL_WINDOWPOS_CENTERED;
        if (restored) {
            width_ = restored->width;
            height_ = restored->height;
        }
        window_ = SDL_CreateWindow("Orrery", x, y, width_, height_, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
    }
    if (!window_) return Fail(std::string("no window (") + SDL_GetError() + "): " + kHowToRun);
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    ShowIcon();
    if (restored && restored->fullscreen) ToggleFullscreen(world);
    if (!context_) return Fail(std::string("no OpenGL 3.3 core context (") + SDL_GetError() + "): " + kHowToRun);
#ifndef __EMSCRIPTEN__
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);  // a page is paced by the browser's animation frames
#endif
    if (const auto* renderer = glGetString(GL_RENDERER)) glRenderer_ = reinterpret_cast<const char*>(renderer);
    scene_ = std::make_unique<SceneRenderer>();
    ui_ = std::make_unique<UiRenderer>();
    if (!scene_->Init() || !ui_->Init(fonts.uiFamily(), fonts.Take())) return Fail("the renderer's shaders do not build on " + glRenderer_);
    scene_->SetInstancing(instancing_);
    world.SetTextGeometry(std::make_shared<const ShapedTextGeometry>(ui_->typesetter(), ui_->hasFonts()));
    world.SetVideoPlayback(std::make_shared<PaintedVideoPlayback>());
    UpdateGeometry(world);
    sound_ = std::make_unique<AudioOutput>();
    if (audio_) {
        QuietStderr quiet;  // sound libraries list every device they did not find
        sound_->Open();
    }
    Log::Info("SDL backend: " + glRenderer_ + ", " + std::to_string(drawableWidth_) + " x " +
              std::to_string(drawableHeight_) + ", font " + ui_->fontFile());
    // The first frame gets the cores to itself; what the scene asks to load starts after it.
    world.resources().HoldBackgroundLoads(true);
    lastFrame_ = Now();
    DesktopShell::Install(this);
    return true;
}

bool SdlBackend::SetClipboardText(const std::string& text) { return window_ && SDL_SetClipboardText(text.c_str()) == 0; }

void SdlBackend::ShowNotice(const std::string& text) { overlay_.ShowNotice(text, Now()); }

void SdlBackend::UpdateGeometry(World& world) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    world.screen().SetSize(drawableWidth_, drawableHeight_);
    if (windowWidth > 0) world.screen().SetPixelRatio(static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth));
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        world.screen().SetDpi(dpi);
    }
    input_->SetGeometry(vec2(static_cast<float>(windowWidth), static_cast<float>(windowHeight)),
                        vec2(static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)));
}

void SdlBackend::SetPaused(World& world, bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (Application* application = Application::Current()) {
        application->Pause(paused);
    } else {
        world.ApplicationPause(paused);
    }
}

void SdlBackend::PollEvents(World& world) {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            world.RequestQuit();
            continue;
        }
        if (event.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(world, true);
        if (event.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(world, false);
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(world, true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(world, false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateGeometry(world);
                    RememberPlacement();
                    break;
                case SDL_WINDOWEVENT_MOVED: RememberPlacement(); break;
                case SDL_WINDOWEVENT_CLOSE: world.RequestQuit(); break;
                default: break;
            }
            continue;
        }
        input_->Handle(event, world.input());
    }
    // Some window managers size a fullscreen window without saying so: the frame follows the
    // drawable as it is, not as the last event left it.
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    if (drawableWidth != drawableWidth_ || drawableHeight != drawableHeight_) UpdateGeometry(world);
    sound_->Pump(world);
}

void SdlBackend::Draw(World& world) {
    stats_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const vec2 size(static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_));
    scene_->Draw(size, stats_);
    // Software renderers start filling the scene's pixels while the HUD is built.
    glFlush();
    ui_->Draw(world, size, stats_);
}

void SdlBackend::TakeRequests(World& world) {
    if (input_->TakeRequest(SdlInput::Request::StatsOverlay)) overlay_.ToggleStats();
    if (input_->TakeRequest(SdlInput::Request::Fullscreen)) ToggleFullscreen(world);
    if (input_->TakeRequest(SdlInput::Request::Screenshot)) screenshotDue_ = true;
    frames_.Add(Now(), lastInterval_);
    overlay_.Update(world, Now(), frames_.Summarise(), stats_.triangles);
}

std::optional<WindowPlacement> SdlBackend::RestoredPlacement() const {
    const std::string last = PlayerPrefs::GetString(WindowPlacement::kLastDisplayKey);
    int display = 0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        const char* name = SDL_GetDisplayName(i);
        if (name && last == name) display = i;
    }
    const char* name = SDL_GetDisplayName(display);
    const std::optional<WindowPlacement> saved = WindowPlacement::Load(name ? name : "");
    SDL_Rect area{};
    if (!saved || SDL_GetDisplayUsableBounds(display, &area) != 0) return saved;
    // A display that shrank or moved since still shows the whole window.
    return saved->FittedInto(area.x, area.y, area.w, area.h, kMinWidth, kMinHeight);
}

void SdlBackend::RememberPlacement() {
    if (sizeGiven_ || !window_) return;
    WindowPlacement placement{windowedX_, windowedY_, windowedWidth_, windowedHeight_, fullscreen_};
    // Fullscreen keeps the windowed place and size it will go back to.
    if (!fullscreen_) {
        SDL_GetWindowPosition(window_, &placement.x, &placement.y);
        SDL_GetWindowSize(window_, &placement.width, &placement.height);
    }
    if (placement.width <= 0 || placement.height <= 0) return;
    const char* display = SDL_GetDisplayName(SDL_GetWindowDisplayIndex(window_));
    placement.Save(display ? display : "");
}

void SdlBackend::ToggleFullscreen(World& world) {
    if (!fullscreen_) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = !fullscreen_;
    // Not every window manager gives the window its old size back by itself.
    if (!fullscreen_) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    UpdateGeometry(world);
    RememberPlacement();
}

void SdlBackend::SaveScreenshot() {
    screenshotDue_ = false;
    const std::filesystem::path folder = ScreenshotFolder(screenshotFallback_);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = NewScreenshotFile(folder);
    if (!CaptureScreenshot(file)) {
        Log::Warning("screenshot: could not write " + file.string());
        return;
    }
    Log::Info("screenshot saved to " + file.string());
    // Shown from the next frame on, so it is not in the picture itself.
    overlay_.ShowNotice(file.string(), Now());
}

void SdlBackend::Render(World& world) {
    if (!window_) return;
    TakeRequests(world);
    // The previous frame is shown only now, so the renderer's threads finish it while this
    // frame updated and its scene was gathered; until then it stays in the back buffer for
    // screenshots.
    scene_->Collect(world);
    if (drawn_) SDL_GL_SwapWindow(window_);
    // From the second frame on, one HUD program a frame is compiled ahead of need.
    if (drawn_ && warmStep_ >= 0 && !ui_->WarmUp(warmStep_++)) warmStep_ = -1;
    Draw(world);
    glFlush();
    if (!drawn_) world.resources().HoldBackgroundLoads(false);
    drawn_ = true;
    if (screenshotDue_) SaveScreenshot();
}

double SdlBackend::NextFrameSeconds() {
    if (frameCap_ > 0) {
        const double due = lastFrame_ + 1.0 / frameCap_;
        // Sleep most of the wait, then yield for the last bit: sleeps overshoot.
        while (Now() < due) {
            const double left = due - Now();
            if (left > 0.002) {
                std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.001));
            } else {
                std::this_thread::yield();
            }
        }
    }
    const double now = Now();
    lastInterval_ = now - lastFrame_;
    lastFrame_ = now;
    return lastInterval_;
}

bool SdlBackend::CaptureScreenshot(const std::filesystem::path& file) {
    if (!drawn_) return false;
    return WritePng(file, drawableWidth_, drawableHeight_, ReadBackBuffer(drawableWidth_, drawableHeight_));
}

void SdlBackend::WaitForGpu() const {
    if (context_) glFinish();
}

}  // namespace engine
