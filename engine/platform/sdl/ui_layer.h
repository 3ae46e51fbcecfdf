#pragma once
// The HUD's pixels kept in a texture between frames. The UI renderer redraws only the part
// of it that changed (a balance text, a filling bar) and lays the texture over the 3D view
// where the HUD has anything, so a still HUD costs one textured pass over its own area
// instead of every blended panel again. The texture holds premultiplied colour, which lays
// over the scene exactly as the panels drawn straight onto it would.
#include <vector>

#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/gl_program.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/stream_buffer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class UiLayer {
public:
    UiLayer() = default;
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    bool Init();
    // Makes the texture the size of the target; false when it had to be made again (its
    // pixels are then lost and the whole HUD must be redrawn).
    bool Fit(int width, int height);
    // Draws go into the texture from here to EndRedraw.
    void BeginRedraw();
    // Clears the texture inside a pixel rect and keeps the draws inside it.
    void Clear(const UiRect& region);
    void EndRedraw();
    // Lays the texture over the bound target, inside the given rects (pixels).
    void Composite(const std::vector<UiRect>& areas, RenderStats& stats);
    // Lays the layer over the bound target's corner pixel only (see UiRenderer::WarmUp).
    void WarmUp();

private:
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    GlProgram program_;
    GLuint vao_ = 0;
    StreamBuffer buffer_{GL_ARRAY_BUFFER};
    std::vector<vec2> corners_;
};

// Pixel rect (whole pixels, one pixel of margin for anti-aliased edges) inside a target.
UiRect PixelRegion(const UiRect& rect, vec2 target);
// Scissor to a pixel rect.
void Scissor(const UiRect& region);

}  // namespace engine
