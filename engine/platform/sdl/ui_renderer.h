#pragma once
// Draws the UI over the 3D frame: every graphic of every canvas in drawing order, as quads
// whose shapes (rounded rectangles, circles, rings) are signed-distance fields evaluated per
// pixel, sprites with pixels as textures, and texts as glyphs from the atlas, each turned as
// its rect is turned. Fill amounts and RectMask2D clipping (by the box round a turned mask)
// are applied here; quads are batched until the texture or clip changes.
// The HUD is drawn into a UiLayer kept between frames: each frame its quads are built and
// compared with the last frame's, graphic by graphic, and only the region where some graphic
// changed is drawn again (everything, after a texture changed or graphics came or went).
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/gl_program.h"
#include "engine/platform/sdl/glyph_atlas.h"
#include "engine/platform/sdl/program_warmer.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/stream_buffer.h"
#include "engine/platform/sdl/ui_layer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic;
class Image;
class Sprite;
class Text;
class World;

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // With the font files found elsewhere (see FontLookup).
    bool Init(const std::string& uiFamily, const FontSet::Files& fonts);
    void Draw(World& world, vec2 targetSize, RenderStats& stats);
    // Draws one of the HUD's programs (or, last, the layer's pass over the bound window's
    // corner pixel, which the next frame draws over) once, so a software driver compiles it
    // now rather than in the game's first frames; see ProgramWarmer. False once all are done.
    bool WarmUp(int step);
    // The font file texts are drawn with (empty when none was found).
    const std::string& fontFile() const { return atlas_.fontFile(); }
    // The fonts texts are laid out with, and whether there were any.
    const std::shared_ptr<Typesetter>& typesetter() const { return atlas_.typesetter(); }
    bool hasFonts() const { return fonts_; }

private:
    struct Vertex {
        vec2 position;  // screen pixels
        vec2 local;     // from the rect's centre, pixels
        vec4 color;     // straight alpha
        vec4 shape;     // kind, corner radius, ring thickness, unused
        vec4 fill;      // method, amount, origin, clockwise
        vec2 uv;
        vec2 half;      // half the rect, pixels
        vec2 rectUv;    // 0..1 across the rect
    };
    struct Quad {
        UiRect rect;
        vec4 top;
        vec4 bottom;
        vec4 shape{0.0f};
        vec4 fill{0.0f};
        vec2 uvMin{0.0f, 0.0f};  // texture coordinates of the rect's top-left corner
        vec2 uvMax{1.0f, 1.0f};
    };
    struct SpriteTexture {
        std::weak_ptr<Sprite> sprite;
        GLuint texture = 0;
    };
    // A run of vertices drawn with one program, texture and clip.
    struct Batch {
        int kind;
        int fill;
        GLuint texture;
        std::optional<UiRect> clip;
        size_t first;
        size_t count;
        UiRect bounds;  // its quads' pixels
    };
    // What one graphic put into the frame, to tell next frame whether it changed.
    struct Drawn {
        const Graphic* graphic;
        size_t first;
        size_t count;
        GLuint texture;
        std::optional<UiRect> clip;
        UiRect bounds;  // its quads' pixels, inside its clip
    };
    void AddImage(const Image& image, const UiRect& rect, vec4 color);
    void AddText(const Text& text, const UiRect& rect, vec4 look);
    void Push(const Quad& quad);
    // The quad's corners are turned as the graphic's rect is (its centre and angle).
    static void AppendQuad(std::vector<Vertex>& vertices, const Quad& quad, const TurnedRect& turn);
    // Starts a new batch when the texture (for textured quads) or the clip changes.
    void Use(GLuint texture, const std::optional<UiRect>& clip);
    void UseProgram(int kind, int fill);
    // Closes the open batch.
    void Flush();
    UiRect BoundsFrom(size_t first) const;
    void Note(const Graphic& graphic, size_t first, GLuint texture, const std::optional<UiRect>& clip);
    bool SameAsBefore(const Drawn& now, const Drawn& before) const;
    // The pixel rects where this frame differs from the last (none when nothing changed);
    // changes far apart (a pulsing row, a progress bar at the top) stay separate rects.
    std::vector<UiRect> Changes() const;
    void Redraw(const std::vector<UiRect>& regions);
    bool GraphicsReaching(const Batch& batch, const UiRect& pixels);
    // Where the layer has anything: the drawn bounds, gathered into a coarse grid of tiles.
    std::vector<UiRect> CoveredAreas() const;
    GlProgram* ProgramFor(int kind, int fill);
    GLuint TextureFor(const std::shared_ptr<Sprite>& sprite);
    void CollectTextures();

    static constexpr int kKinds = 7;
    static constexpr int kFills = 4;
    std::unique_ptr<GlProgram> programs_[kKinds][kFills];
    int kind_ = 0;
    int fill_ = 0;
    GlyphAtlas atlas_;
    bool fonts_ = false;
    GLuint vao_ = 0;
    StreamBuffer buffer_{GL_ARRAY_BUFFER};
    std::vector<Vertex> vertices_;
    std::vector<Vertex> lastVertices_;
    std::vector<Batch> batches_;
    std::vector<Drawn> drawn_;
    std::vector<GLint> runFirsts_;  // GraphicsReaching's answer
    static constexpr GLint kRunGap = 96;  // vertices: sixteen quads
    std::vector<GLsizei> runCounts_;
    std::vector<Drawn> lastDrawn_;
    std::unordered_map<const Graphic*, size_t> lastIndex_;  // into lastDrawn_
    size_t batchStart_ = 0;
    bool texturesChanged_ = true;
    int atlasGeneration_ = 0;
    UiLayer layer_;
    std::unique_ptr<ProgramWarmer> warmer_;
    GLuint texture_ = 0;
    std::optional<UiRect> clip_;
    TurnedRect turn_;  // of the graphic being added
    vec2 target_{1.0f};
    RenderStats* stats_ = nullptr;
    std::unordered_map<const Sprite*, SpriteTexture> textures_;
};

}  // namespace engine
