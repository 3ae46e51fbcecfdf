// The software driver's floor for the frame's passes: one whole-window pass of each kind the
// game's frame is made of, in the game's window (colour and depth), timed to the last pixel.
// The HUD's layer is laid as a blended texture (its cost a pixel is the blended-texture
// pass's here), and the 3D view starts with a clear of colour and depth. Run it through
// bench/engine_sdl/fill_floors, which sets the window as the game's frame benchmark does.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/platform/sdl/gl_program.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/platform/sdl/ui_layer.h"
#include "engine/scene/world.h"

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

// A panel's colour at the look's 85 %.
const char* kFlat = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(0.07, 0.11, 0.25, 0.85); }
)";

struct Window {
    engine::World world;
    std::unique_ptr<engine::SdlBackend> backend;
    // The textured passes are the HUD layer's own, over the whole window.
    engine::UiLayer layer;
    engine::GlProgram flat;
    GLuint vao = 0;
    GLuint buffer = 0;
    int width = 540;
    int height = 960;
    bool open = false;

    Window() {
        if (const char* size = std::getenv("ORRERY_BENCH_WINDOW")) std::sscanf(size, "%dx%d", &width, &height);
        backend = std::make_unique<engine::SdlBackend>(width, height);
        backend->SetVsync(false);
        backend->SetAudio(false);
        open = backend->Open(world) && layer.Init() && flat.Build("floor flat", kVertex, kFlat);
        if (!open) return;
        // A panel's colour all over the layer, so its pages are real memory as in the game.
        layer.Fit(width, height);
        layer.BeginRedraw();
        glClearColor(0.06f, 0.09f, 0.21f, 0.85f);
        glClear(GL_COLOR_BUFFER_BIT);
        layer.EndRedraw();
        const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    ~Window() {
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vao);
    }
};

// One window per process (the driver does not take a second one well).
Window& TheWindow() {
    static Window window;
    return window;
}

enum class Pass { ClearColour, ClearDepth, ClearBoth, BlendedTexture, BlendedColour, OpaqueTexture };

GLbitfield ClearBits(Pass pass) {
    switch (pass) {
        case Pass::ClearColour: return GL_COLOR_BUFFER_BIT;
        case Pass::ClearDepth: return GL_DEPTH_BUFFER_BIT;
        case Pass::ClearBoth: return GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        default: return 0;
    }
}

void Run(benchmark::State& state, Pass pass) {
    Window& window = TheWindow();
    if (!window.open) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const bool blended = pass == Pass::BlendedTexture || pass == Pass::BlendedColour;
    blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    const GLbitfield clear = ClearBits(pass);
    const engine::UiRect whole{engine::vec2(0.0f), engine::vec2(static_cast<float>(window.width), static_cast<float>(window.height))};
    engine::RenderStats stats;
    window.flat.Use();
    glBindVertexArray(window.vao);
    glFinish();
    for (auto _ : state) {
        if (clear) {
            glClear(clear);
        } else if (pass == Pass::BlendedColour) {
            glDrawArrays(GL_TRIANGLES, 0, 6);
        } else {
            window.layer.Composite({whole}, stats);
        }
        glFinish();
    }
    state.counters["pixels"] = static_cast<double>(window.width) * window.height;
}

void BM_FloorClearColour(benchmark::State& state) { Run(state, Pass::ClearColour); }
void BM_FloorClearDepth(benchmark::State& state) { Run(state, Pass::ClearDepth); }
// What the 3D view's camera does first every frame.
void BM_FloorClearColourAndDepth(benchmark::State& state) { Run(state, Pass::ClearBoth); }
void BM_FloorBlendedTexture(benchmark::State& state) { Run(state, Pass::BlendedTexture); }
void BM_FloorBlendedColour(benchmark::State& state) { Run(state, Pass::BlendedColour); }
void BM_FloorOpaqueTexture(benchmark::State& state) { Run(state, Pass::OpaqueTexture); }

BENCHMARK(BM_FloorClearColour)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorClearDepth)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorClearColourAndDepth)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorBlendedTexture)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorBlendedColour)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorOpaqueTexture)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
