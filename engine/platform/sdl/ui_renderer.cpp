/*
 * Draws the world's UI graphics as quads into a kept layer, repainting where they differ from the
 * previous frame. Draw turns each visible graphic into vertices through AddImage or AddText,
 * grouped into batches that share program, texture and clip. Note records which vertices and
 * pixels belong to a graphic, Changes compares those records with last frame's, and Redraw
 * repaints the dirty regions before the layer is composited. The current kind, fill, texture and
 * clip are members shared by these steps, so the open batch must be flushed before they change.
 */
#include "engine/platform/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "engine/platform/sdl/mip_chain.h"
#include "engine/platform/sdl/text_layout.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic_look.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

// Positions arrive in target pixels and are scaled to clip space: x 960 on a 1920 wide target
// lands at 0. aRectUv runs from 0 to 1 across the quad for fills, while aUv addresses the texture.
// The flat values are equal on a quad's six vertices.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec2 aUv;
layout(location = 6) in vec2 aHalf;
layout(location = 7) in vec2 aRectUv;
uniform vec2 uTarget;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vFill;
out vec2 vUv;
flat out vec2 vHalf;
out vec2 vRectUv;
void main() {
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vFill = aFill;
    vUv = aUv;
    vHalf = aHalf;
    vRectUv = aRectUv;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Kinds: 0 rectangle, 1 rounded rectangle, 2 ellipse, 3 ring, 4 RGBA texture, 5 glyph, 6 focus ring
// (shape: radius, stroke, glow).
// Fill methods: 1 horizontal, 2 vertical, 3 radial (origin 0 bottom, 1 right, 2 top, 3 left).
// Each kind and fill is a program of its own: software rasterisers run every branch of a
// shader whose branches differ from pixel to pixel, and UI covers much of the screen.
const char* kFragment = R"(
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vFill;
in vec2 vUv;
flat in vec2 vHalf;
in vec2 vRectUv;
uniform sampler2D uTexture;
out vec4 fragColor;
const float PI = 3.14159265;
float roundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    float coverage = 1.0;
    vec4 texel = vec4(1.0);
    float shortest = max(min(vHalf.x, vHalf.y), 1e-3);
#if KIND == 1
    coverage = clamp(0.5 - roundBox(vLocal, vHalf, min(vShape.y, shortest)), 0.0, 1.0);
#elif KIND == 2 || KIND == 3
    float d = (length(vLocal / max(vHalf, vec2(1e-3))) - 1.0) * shortest;
#if KIND == 3
    d = max(d, -(d + vShape.z * shortest));
#endif
    coverage = clamp(0.5 - d, 0.0, 1.0);
#elif KIND == 4
    texel = texture(uTexture, vUv);
#elif KIND == 6
    float stroke = vShape.z, glow = max(vShape.w, 1e-3);
    vec2 line = max(vHalf - glow - stroke * 0.5, vec2(1.0));
    float d = roundBox(vLocal, line, min(vShape.y, min(line.x, line.y)));
    float band = abs(d) - stroke * 0.5;
    float halo = d > 0.0 ? 0.45 * exp(-max(band, 0.0) * 3.0 / glow) : 0.0;
    coverage = max(clamp(0.5 - band, 0.0, 1.0), halo);
#elif KIND == 5
    texel = vec4(1.0, 1.0, 1.0, texture(uTexture, vUv).r);
#endif
#if FILL == 1 || FILL == 2
    float along = FILL == 1 ? vRectUv.x : vRectUv.y;
    if (vFill.z > 0.5) along = 1.0 - along;
    if (along > vFill.y) discard;
#elif FILL == 3
    vec2 fromCentre = vRectUv - 0.5;
    float start = (vFill.z - 1.0) * 0.5 * PI;
    float sweep = vFill.w > 0.5 ? start - atan(fromCentre.y, fromCentre.x) : atan(fromCentre.y, fromCentre.x) - start;
    if (mod(sweep, 2.0 * PI) > vFill.y * 2.0 * PI) discard;
#endif
    float alpha = vColor.a * texel.a * coverage;
    fragColor = vec4(vColor.rgb * texel.rgb * alpha, alpha);
}
)";

// The numbers are shared three ways: the shader's KIND, the first index into programs_, and the
// float in a quad's shape.x. Change them together.
enum Kind { kRectangle = 0, kRounded = 1, kEllipse = 2, kRing = 3, kTexture = 4, kGlyph = 5, kFocusRing = 6 };

// Gives the shader's FILL number as a float, because it travels in the quad's fill.x; Push casts
// it back to choose the program.
float FillCode(FillMethod method) {
    switch (method) {
        case FillMethod::Horizontal: return 1.0f;
        case FillMethod::Vertical: return 2.0f;
        case FillMethod::Radial360: return 3.0f;
        case FillMethod::None: break;
    }
    return 0.0f;
}

// No clip yet means unlimited, so the first mask is taken whole. Rects that miss each other come
// out inverted, which Empty reports as empty.
std::optional<UiRect> Intersect(const std::optional<UiRect>& a, const UiRect& b) {
    if (!a) return b;
    return UiRect{glm::max(a->min, b.min), glm::min(a->max, b.max)};
}

// The clip of every RectMask2D above the graphic (none when unmasked).
std::optional<UiRect> ClipOf(const Graphic& graphic) {
    // The walk starts at the parent, so a mask on the graphic's own object does not clip that
    // graphic.
    std::optional<UiRect> clip;
    for (const Transform* t = graphic.transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<RectMask2D>()) continue;
        if (const auto* rect = t->gameObject().GetComponent<RectTransform>()) clip = Intersect(clip, rect->ScreenRect());
    }
    return clip;
}

// Inverted rects count as empty too, so intersections can be tested without being normalised
// first.
bool Empty(const UiRect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

}  // namespace

UiRenderer::~UiRenderer() {
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.texture);
    glDeleteVertexArrays(1, &vao_);
}

// Builds a variant on first use and keeps it. A failed build stays in its slot, so later calls
// reach the valid() test and return null instead of compiling again each frame.
GlProgram* UiRenderer::ProgramFor(int kind, int fill) {
    std::unique_ptr<GlProgram>& program = programs_[kind][fill];
    if (!program) {
        program = std::make_unique<GlProgram>();
        // The defines go in front of both shader sources, so the preprocessor leaves a single kind
        // and fill in the program.
        const std::string header =
            "#define KIND " + std::to_string(kind) + "\n#define FILL " + std::to_string(fill) + "\n";
        if (!program->Build("ui", (header + kVertex).c_str(), (header + kFragment).c_str())) return nullptr;
        program->Use();
        program->Set("uTexture", 0);
    }
    return program->valid() ? program.get() : nullptr;
}

bool UiRenderer::Init(const std::string& uiFamily, const FontSet::Files& fonts) {
    // The plain rectangle must build; the other variants are built when first needed.
    if (!ProgramFor(kRectangle, 0) || !layer_.Init()) return false;
    // Missing fonts do not fail Init; AddText checks this flag and draws nothing.
    fonts_ = atlas_.Init(uiFamily, fonts);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    buffer_.Bind();
    // Locations 0 to 7 must match the vertex shader's inputs and the float counts of Vertex's
    // fields.
    FloatAttribute<Vertex>(0, 2, offsetof(Vertex, position));
    FloatAttribute<Vertex>(1, 2, offsetof(Vertex, local));
    FloatAttribute<Vertex>(2, 4, offsetof(Vertex, color));
    FloatAttribute<Vertex>(3, 4, offsetof(Vertex, shape));
    FloatAttribute<Vertex>(4, 4, offsetof(Vertex, fill));
    FloatAttribute<Vertex>(5, 2, offsetof(Vertex, uv));
    FloatAttribute<Vertex>(6, 2, offsetof(Vertex, half));
    FloatAttribute<Vertex>(7, 2, offsetof(Vertex, rectUv));
    glBindVertexArray(0);
    return true;
}

// Returns the sprite's texture, uploading it on first sight, or 0 when its pixels cannot be used.
// Pixels are read once per sprite object; a later edit of the same object is not picked up here.
GLuint UiRenderer::TextureFor(const std::shared_ptr<Sprite>& sprite) {
    SpriteTexture& entry = textures_[sprite.get()];
    // The map is keyed by address, and a new sprite may be allocated where a dead one was. The
    // weak pointer tells the two apart.
    if (entry.texture && entry.sprite.lock() == sprite) return entry.texture;
    const size_t expected = static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4;
    // A short pixel array would have the upload read past its end. The entry made above then keeps
    // an expired sprite, so CollectTextures drops it on the next Draw.
    if (sprite->width <= 0 || sprite->height <= 0 || sprite->rgba.size() < expected) return 0;
    if (!entry.texture) glGenTextures(1, &entry.texture);
    entry.sprite = sprite;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sprite->rgba.data());
    // Every level down to 1 x 1, made here (see mip_chain.h).
    RgbaLevel level{sprite->width, sprite->height, {}};
    // The mipmapped minifying filter set below needs the full chain, or the texture is incomplete
    // and does not sample properly. The first halving reads the sprite's own pixels, later ones
    // the previous level.
    for (int mip = 1; level.width > 1 || level.height > 1; ++mip) {
        level = HalveRgba(level.width, level.height, mip == 1 ? sprite->rgba.data() : level.rgba.data());
        glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The comparison between frames sees texture names, not pixels, and GL may hand out a deleted
    // name again. A full redraw covers both cases.
    texturesChanged_ = true;
    return entry.texture;
}

// Frees textures whose sprite is gone. Draw runs it before building vertices, so no batch of the
// new frame can hold a name deleted here.
void UiRenderer::CollectTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.sprite.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// The pixels the vertices from `first` on cover.
UiRect UiRenderer::BoundsFrom(size_t first) const {
    // Needs at least one vertex from `first` on; Flush and Note check that before they call.
    UiRect bounds{vertices_[first].position, vertices_[first].position};
    for (size_t i = first; i < vertices_.size(); ++i) {
        bounds.min = glm::min(bounds.min, vertices_[i].position);
        bounds.max = glm::max(bounds.max, vertices_[i].position);
    }
    return bounds;
}

// Closes the open batch with the state it was built under. Calling it with no new vertices adds
// nothing, so state may change several times between quads.
void UiRenderer::Flush() {
    if (vertices_.size() > batchStart_) {
        batches_.push_back({kind_, fill_, texture_, clip_, batchStart_, vertices_.size() - batchStart_, BoundsFrom(batchStart_)});
    }
    batchStart_ = vertices_.size();
}

// Records what a graphic has just appended, for the comparison with the next frame and for finding
// its vertices again. A graphic that appended nothing gets no record and so counts as gone.
void UiRenderer::Note(const Graphic& graphic, size_t first, GLuint texture, const std::optional<UiRect>& clip) {
    if (vertices_.size() == first) return;
    UiRect bounds = BoundsFrom(first);
    if (clip) {
        bounds.min = glm::max(bounds.min, clip->min);
        // Measured against the already clipped minimum, so a graphic wholly outside its clip gets
        // an empty rect, not an inverted one.
        bounds.max = glm::max(bounds.min, glm::min(bounds.max, clip->max));
    }
    drawn_.push_back({&graphic, first, vertices_.size() - first, texture, clip, bounds});
}

// Compares the finished vertices, so a change in position, colour, shape, fill or glyphs shows up
// without each component having to report it.
bool UiRenderer::SameAsBefore(const Drawn& now, const Drawn& before) const {
    const bool sameClip = now.clip.has_value() == before.clip.has_value() &&
                          (!now.clip || (now.clip->min == before.clip->min && now.clip->max == before.clip->max));
    // The count is compared first, which keeps the byte comparison inside both arrays. `now`
    // indexes this frame's vertices and `before` last frame's.
    return now.count == before.count && now.texture == before.texture && sameClip &&
           std::memcmp(&vertices_[now.first], &lastVertices_[before.first], now.count * sizeof(Vertex)) == 0;
}

// Returns the regions to repaint, or an empty list when the layer can be reused as it is.
std::vector<UiRect> UiRenderer::Changes() const {
    const UiRect everything{vec2(0.0f), target_};
    if (texturesChanged_) return {everything};
    std::vector<UiRect> regions;
    // Each change joins a region it overlaps (then that region may overlap another, so the
    // joined region is taken out and added again) or starts one of its own.
    const auto grow = [&regions, this](const UiRect& rect) {
        UiRect region = PixelRegion(rect, target_);
        for (size_t i = 0; i < regions.size();) {
            const UiRect& other = regions[i];
            const bool overlaps = region.min.x <= other.max.x && other.min.x <= region.max.x &&
                                  region.min.y <= other.max.y && other.min.y <= region.max.y;
            if (!overlaps) {
                ++i;
                continue;
            }
            region = {glm::min(region.min, other.min), glm::max(region.max, other.max)};
            // `other` refers to this slot and has been read by now. The last region fills the
            // hole, since the order of regions does not matter.
            regions[i] = regions.back();
            regions.pop_back();
            // The grown region may reach ones already passed. With 0 to 10 and 30 to 40 stored,
            // adding 8 to 32 first becomes 0 to 32, then takes in the second and ends as 0 to 40.
            i = 0;
        }
        regions.push_back(region);
    };
    // Graphics are matched by identity: one that came, went or changed dirties where it was
    // and where it is. Graphics that swapped places in the drawing order redraw everything.
    std::vector<char> matched(lastDrawn_.size(), 0);
    // The highest place in last frame's order matched so far. If A, B is now B, A, then B matches
    // 1 and A matches 0, which is lower, so the order changed although no vertex did.
    size_t previous = 0;
    for (const Drawn& now : drawn_) {
        // The pointer serves as a key and is not followed, because last frame's graphic may have
        // been destroyed since.
        const auto found = lastIndex_.find(now.graphic);
        if (found == lastIndex_.end()) {
            grow(now.bounds);
            continue;
        }
        const Drawn& before = lastDrawn_[found->second];
        matched[found->second] = 1;
        if (found->second < previous) return {everything};
        previous = found->second;
        if (SameAsBefore(now, before)) continue;
        grow(now.bounds);
        // The old place needs repainting as well, or a moved graphic would leave its former pixels
        // behind.
        grow(before.bounds);
    }
    // What was drawn last frame and has no match now was removed, hidden or clipped away; its
    // pixels must go.
    for (size_t i = 0; i < lastDrawn_.size(); ++i) {
        if (!matched[i]) grow(lastDrawn_[i].bounds);
    }
    return regions;
}

// Repaints each region from the whole frame's batches, not from the changed graphics alone:
// clearing also wipes the unchanged graphics that lie there. Batches run in drawing order, so
// overlaps blend as they should. Draw has bound the vertex array and set the blending.
void UiRenderer::Redraw(const std::vector<UiRect>& regions) {
    layer_.BeginRedraw();
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    for (const UiRect& region : regions) {
        layer_.Clear(region);
        for (const Batch& batch : batches_) {
            // Cutting the region down to the batch's own bounds and clip lets batches that lie
            // elsewhere be skipped before any GL call.
            UiRect scissor{glm::max(region.min, batch.bounds.min), glm::min(region.max, batch.bounds.max)};
            if (batch.clip) {
                const UiRect clip = PixelRegion(*batch.clip, target_);
                scissor = {glm::max(scissor.min, clip.min), glm::min(scissor.max, clip.max)};
            }
            if (Empty(scissor)) continue;
            GlProgram* program = ProgramFor(batch.kind, batch.fill);
            // A variant that failed to build leaves out its batches and lets the rest of the UI
            // draw.
            if (!program) continue;
            const UiRect pixels = PixelRegion(scissor, target_);
            if (!GraphicsReaching(batch, pixels)) continue;
            Scissor(pixels);
            program->Use();
            program->Set("uTarget", target_);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            // One call draws several separate vertex runs, so it counts as a single draw call
            // however many there are.
            MultiDrawArrays(GL_TRIANGLES, runFirsts_.data(), runCounts_.data(), static_cast<GLsizei>(runFirsts_.size()));
            ++stats_->drawCalls;
        }
    }
    layer_.EndRedraw();
}

// The runs of the batch's vertices whose graphics reach into `pixels`: the driver shades every
// vertex it is given, and a small region would otherwise cost the whole batch's.
bool UiRenderer::GraphicsReaching(const Batch& batch, const UiRect& pixels) {
    // Fills runFirsts_ and runCounts_ for the draw that follows, and returns false when nothing in
    // the batch reaches the pixels.
    runFirsts_.clear();
    runCounts_.clear();
    const size_t batchEnd = batch.first + batch.count;
    // drawn_ is ordered by first vertex, as Note appends while vertices_ grows, so a binary search
    // can skip the graphics that end before the batch begins.
    const auto past = [](const Drawn& drawn, size_t first) { return drawn.first + drawn.count <= first; };
    for (auto it = std::lower_bound(drawn_.begin(), drawn_.end(), batch.first, past); it != drawn_.end() && it->first < batchEnd; ++it) {
        const UiRect& b = it->bounds;
        if (b.max.x < pixels.min.x || b.min.x > pixels.max.x || b.max.y < pixels.min.y || b.min.y > pixels.max.y) continue;
        // Cut to the batch at both ends, so a run never takes in vertices meant for another
        // program, texture or clip.
        const auto first = static_cast<GLint>(std::max(it->first, batch.first));
        const auto count = static_cast<GLsizei>(std::min(it->first + it->count, batchEnd)) - first;
        // A short gap is drawn along (the scissor keeps its pixels): cheaper than another call.
        const GLint gap = runFirsts_.empty() ? kRunGap + 1 : first - (runFirsts_.back() + runCounts_.back());
        // Say A holds vertices 0 to 6, B 6 to 12 and C 12 to 18, and B is out of reach. The gap
        // before C is 6; if kRunGap allows it, the run grows to 0 to 18 and B's two triangles are
        // counted too. With no run yet, the gap is set too large to join.
        if (gap <= kRunGap) {
            stats_->triangles += static_cast<std::uint64_t>(gap / 3);
            runCounts_.back() += gap + count;
        } else {
            runFirsts_.push_back(first);
            runCounts_.push_back(count);
        }
        stats_->triangles += static_cast<std::uint64_t>(count / 3);
    }
    return !runFirsts_.empty();
}

std::vector<UiRect> UiRenderer::CoveredAreas() const {
    // A grid of 8-pixel tiles: the layer is laid only where some quad drew (a software
    // rasteriser pays for every pixel of the pass; a text's letters leave gaps between them
    // and lines). A row's covered tiles that touch are one rect, and a rect that the next row
    // repeats grows down into it.
    constexpr float kTile = 8.0f;
    // Rounded up so a partial tile at the edge has a cell: 100 pixels make 13 columns, the last
    // one 4 pixels wide.
    const int columns = static_cast<int>(std::ceil(target_.x / kTile));
    const int rows = static_cast<int>(std::ceil(target_.y / kTile));
    std::vector<char> covered(static_cast<size_t>(columns * rows), 0);
    const auto cover = [&](const UiRect& rect) {
        if (Empty(rect)) return;
        const UiRect pixels = PixelRegion(rect, target_);
        // A rect that ends at the target's edge would index one tile too far: on a width of 104,
        // 104 / 8 is 13 while the last column is 12.
        const int x0 = static_cast<int>(pixels.min.x / kTile), x1 = std::min(columns - 1, static_cast<int>(pixels.max.x / kTile));
        const int y0 = static_cast<int>(pixels.min.y / kTile), y1 = std::min(rows - 1, static_cast<int>(pixels.max.y / kTile));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) covered[static_cast<size_t>(y * columns + x)] = 1;
        }
    };
    for (const Drawn& drawn : drawn_) {
        // Each quad is six vertices, perhaps turned: it covers their bounding box.
        for (size_t quad = drawn.first; quad + 6 <= drawn.first + drawn.count; quad += 6) {
            UiRect corners{vertices_[quad].position, vertices_[quad].position};
            for (size_t v = quad + 1; v < quad + 6; ++v) {
                corners.min = glm::min(corners.min, vertices_[v].position);
                corners.max = glm::max(corners.max, vertices_[v].position);
            }
            // The recorded bounds already respect the clip, so the masked part of a quad marks no
            // tiles.
            cover({glm::max(corners.min, drawn.bounds.min), glm::min(corners.max, drawn.bounds.max)});
        }
    }
    std::vector<UiRect> areas;
    // Holds indices, not pointers, because `areas` may reallocate as it grows.
    std::vector<size_t> above;  // the rects that end at the row before
    for (int y = 0; y < rows; ++y) {
        std::vector<size_t> here;
        for (int x = 0; x < columns;) {
            if (!covered[static_cast<size_t>(y * columns + x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns && covered[static_cast<size_t>(y * columns + x)]) ++x;
            const float left = static_cast<float>(start) * kTile;
            // Tiles at the right and top edges are cut to the target, which need not be a multiple
            // of the tile size.
            const float right = std::min(static_cast<float>(x) * kTile, target_.x);
            const float top = std::min(static_cast<float>(y + 1) * kTile, target_.y);
            // If tiles 2 to 4 are covered in rows 0 and 1, the rect from x 16 to 40 made in row 0
            // is stretched to y 16. A row covering tiles 2 to 5 starts a new rect. Rects made this
            // way never overlap, so compositing blends a pixel once.
            const auto same = std::find_if(above.begin(), above.end(), [&](size_t i) {
                return areas[i].min.x == left && areas[i].max.x == right;
            });
            if (same != above.end()) {
                areas[*same].max.y = top;
                here.push_back(*same);
            } else {
                areas.push_back({{left, static_cast<float>(y) * kTile}, {right, top}});
                here.push_back(areas.size() - 1);
            }
        }
        above = std::move(here);
    }
    return areas;
}

// Sets the texture and clip for the quads that follow, closing the open batch if either differs.
void UiRenderer::Use(GLuint texture, const std::optional<UiRect>& clip) {
    const bool sameClip = clip.has_value() == clip_.has_value() &&
                          (!clip || (clip->min == clip_->min && clip->max == clip_->max));
    // Zero means the quads sample no texture, so they leave the current one in place and need not
    // split the batch over it.
    const bool sameTexture = texture == 0 || texture == texture_;
    if (sameClip && sameTexture) return;
    // Has to come before the assignments, because Flush stores the members as the state of the
    // vertices already appended.
    Flush();
    clip_ = clip;
    if (texture) texture_ = texture;
}

void UiRenderer::UseProgram(int kind, int fill) {
    if (kind == kind_ && fill == fill_) return;
    Flush();
    kind_ = kind;
    fill_ = fill;
}

// The program is chosen before the quad is appended, so a change of kind or fill closes the batch
// ahead of these vertices.
void UiRenderer::Push(const Quad& quad) {
    UseProgram(static_cast<int>(quad.shape.x), static_cast<int>(quad.fill.x));
    AppendQuad(vertices_, quad, turn_);
}

// Writes two triangles into the list it is given and touches no member, which lets WarmUp build a
// quad without disturbing the frame's vertices.
void UiRenderer::AppendQuad(std::vector<Vertex>& vertices, const Quad& quad, const TurnedRect& turn) {
    const vec2 half = quad.rect.size() * 0.5f;
    const vec2 centre = quad.rect.center();
    // Corners: bottom-left, bottom-right, top-right, top-left.
    const vec2 corner[4] = {quad.rect.min, {quad.rect.max.x, quad.rect.min.y}, quad.rect.max, {quad.rect.min.x, quad.rect.max.y}};
    const vec2 rectUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
        // The vertical coordinate is flipped because screen y grows upward while the bitmap starts
        // at its top row: with uv 0 to 1, the bottom-left corner gets (0, 1).
        const vec2 uv(glm::mix(quad.uvMin.x, quad.uvMax.x, rectUv[i].x), glm::mix(quad.uvMax.y, quad.uvMin.y, rectUv[i].y));
        // Shapes are evaluated in the quad's own upright space, so only the corners turn.
        vertices.push_back({turn.Turn(corner[i]), corner[i] - centre, rectUv[i].y > 0.5f ? quad.top : quad.bottom,
                            quad.shape, quad.fill, uv, half, rectUv[i]});
    }
}

// Appends one quad for the image. Draw has already made sure that the object has a RectTransform
// and that turn_ and clip_ belong to this graphic.
void UiRenderer::AddImage(const Image& image, const UiRect& screen, vec4 color) {
    Quad quad;
    quad.rect = screen;
    const Sprite* sprite = image.sprite.get();
    quad.top = color * (sprite ? sprite->gradientTop : vec4(1.0f));
    quad.bottom = color * (sprite ? sprite->gradientBottom : vec4(1.0f));
    if (image.fillMethod != FillMethod::None) {
        // Order matters to the shader: method, amount, origin, clockwise. The amount is clamped so
        // that it stays a share of the whole.
        quad.fill = {FillCode(image.fillMethod), std::clamp(image.fillAmount, 0.0f, 1.0f), static_cast<float>(image.fillOrigin),
                     image.fillClockwise ? 1.0f : 0.0f};
    }
    GLuint texture = 0;
    const float scale = image.gameObject().GetComponent<RectTransform>()->CanvasScale();
    // Without a sprite this is a plain rectangle, so the other cases can use `sprite` unchecked.
    switch (sprite ? sprite->shape : SpriteShape::Rectangle) {
        case SpriteShape::Rectangle: quad.shape.x = kRectangle; break;
        case SpriteShape::RoundedRectangle: quad.shape = {kRounded, sprite->cornerRadius * scale, 0.0f, 0.0f}; break;
        case SpriteShape::Circle: quad.shape.x = kEllipse; break;
        // Thickness here is a share of the shorter half side, so it is not scaled: 0.2 on a 100 by
        // 100 image gives a band of 10 pixels. The focus ring below takes its measures in canvas
        // units and does scale them.
        case SpriteShape::Ring: quad.shape = {kRing, 0.0f, sprite->ringThickness, 0.0f}; break;
        case SpriteShape::FocusRing:
            quad.shape = {kFocusRing, sprite->cornerRadius * scale, sprite->ringThickness * scale, sprite->glow * scale};
            break;
        case SpriteShape::Pixels:
        case SpriteShape::Custom:
            texture = TextureFor(image.sprite);
            // Unusable pixels append nothing, so the image is left out of this frame's records.
            if (!texture) return;
            quad.shape.x = kTexture;
            if (image.preserveAspect && sprite->height > 0 && screen.size().y > 0.0f) {
                // Letterbox the picture inside the rect.
                const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
                vec2 size = screen.size();
                // A 200 by 100 picture has aspect 2. In a 300 by 100 rect the height decides and
                // it stays 200 by 100; in a 100 by 100 rect the width decides and it becomes 100
                // by 50.
                size = size.x / size.y > aspect ? vec2(size.y * aspect, size.y) : vec2(size.x, size.x / aspect);
                quad.rect = {screen.center() - size * 0.5f, screen.center() + size * 0.5f};
            }
            break;
    }
    Use(texture, clip_);
    Push(quad);
}

// Lays out the text and appends a quad per visible glyph.
void UiRenderer::AddText(const Text& text, const UiRect& screen, vec4 look) {
    if (!fonts_ || text.text.empty()) return;
    // Glyphs are rasterised at the canvas scale; pop-in scales stretch the laid-out quads.
    const TextFrame frame = FrameOf(text);
    const float extra = frame.stretch;
    const vec2 centre = screen.center();
    std::vector<TextRun> runs = text.Runs();
    // Runs() gave a local list, so tinting it leaves the component's own colours alone.
    for (TextRun& run : runs) run.color *= look;
    const std::vector<GlyphQuad> glyphs = LayoutText(atlas_, runs, frame.style, frame.rect);
    // Layout may have added glyphs to the atlas, so this comes after it and before anything is
    // drawn from the texture.
    atlas_.Upload();
    // New glyphs go where no glyph was, so only a restarted atlas changes texts already drawn.
    if (atlas_.generation() != atlasGeneration_) {
        atlasGeneration_ = atlas_.generation();
        texturesChanged_ = true;
    }
    Use(atlas_.texture(), clip_);
    for (const GlyphQuad& glyph : glyphs) {
        Quad quad;
        // Stretches about the rect's centre: with centre 40 and stretch 1.5, a glyph from 10 to 30
        // lands at -5 to 25, gaps growing in proportion.
        quad.rect = {centre + (glyph.min - centre) * extra, centre + (glyph.max - centre) * extra};
        quad.top = quad.bottom = glyph.color;
        quad.shape.x = kGlyph;
        quad.uvMin = glyph.uvMin;
        quad.uvMax = glyph.uvMax;
        Push(quad);
    }
}

// Does one piece of work per call, for steps counted up from 0: seven programs at steps 0 to 6,
// then the layer at step 7. It returns false from step 8 on, when nothing is left.
bool UiRenderer::WarmUp(int step) {
    // What every HUD draws: each shape unfilled, and a rounded bar filled along. The other
    // fills are rarer, and a compile each costs a long frame of its own.
    constexpr std::pair<int, int> kWarmed[] = {{kRectangle, 0}, {kRounded, 0}, {kEllipse, 0}, {kRing, 0},
                                               {kTexture, 0},   {kGlyph, 0},   {kRounded, 1}};
    constexpr int kPrograms = static_cast<int>(std::size(kWarmed));
    if (step >= kPrograms) {
        warmer_.reset();
        // By now the helper with its own target is released. The layer's warm-up does nothing
        // until Fit has made its texture.
        if (step == kPrograms) layer_.WarmUp();
        return step == kPrograms;
    }
    const auto [kind, fill] = kWarmed[step];
    GlProgram* program = ProgramFor(kind, fill);
    // Still true, so one failing variant does not end the warm-up for the steps after it.
    if (!program) return true;
    if (!warmer_) warmer_ = std::make_unique<ProgramWarmer>();
    warmer_->Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program->Use();
    program->Set("uTarget", vec2(1.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, kind == kGlyph ? warmer_->glyph() : warmer_->sprite());
    Quad quad;
    quad.rect = {vec2(0.0f), vec2(1.0f)};
    // Transparent black under this blending leaves the target's pixels as they were, yet the draw
    // goes through the program.
    quad.top = quad.bottom = vec4(0.0f);
    quad.shape.x = static_cast<float>(kind);
    quad.fill.x = static_cast<float>(fill);
    std::vector<Vertex> vertices;
    AppendQuad(vertices, quad, {});
    glBindVertexArray(vao_);
    // Overwrites the shared vertex buffer, which costs nothing later: Redraw uploads the frame's
    // vertices again before it draws.
    buffer_.Upload(vertices.data(), vertices.size() * sizeof(Vertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Runs a whole UI frame: build vertices, find what changed, repaint that part of the layer, then
// lay the layer over the target.
void UiRenderer::Draw(World& world, vec2 targetSize, RenderStats& stats) {
    // Kept for the helpers that count draws and triangles during this call.
    stats_ = &stats;
    target_ = targetSize;
    CollectTextures();
    const std::vector<Graphic*> graphics = world.ui().GraphicsInDrawOrder();
    glViewport(0, 0, static_cast<GLsizei>(targetSize.x), static_cast<GLsizei>(targetSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Last frame's vertices and records become the baseline. They must swap together, since the
    // records hold indices into the vertices, and swapping reuses their storage.
    std::swap(vertices_, lastVertices_);
    std::swap(drawn_, lastDrawn_);
    vertices_.clear();
    drawn_.clear();
    batches_.clear();
    batchStart_ = 0;
    texture_ = 0;
    clip_.reset();
    for (const Graphic* graphic : graphics) {
        const auto* rect = graphic->gameObject().GetComponent<RectTransform>();
        if (!rect) continue;
        // Quads are built upright and turned as they are appended.
        turn_ = rect->ScreenFrame();
        const UiRect screen = turn_.upright;
        const std::optional<UiRect> clip = ClipOf(*graphic);
        // Skipped before anything is appended, so a graphic that has just become empty or masked
        // out is repainted as a removed one.
        if (Empty(screen) || (clip && Empty(*clip))) continue;
        const vec4 look = ButtonLook(*graphic);
        // Invisible graphics (touch areas) cost a whole pass of pixels for nothing.
        if (graphic->color.a * look.a <= 0.0f) continue;
        // Sets the clip before the quads come; AddImage and AddText pass the same clip_ on with
        // their texture.
        Use(0, clip);
        const size_t first = vertices_.size();
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(*image, screen, graphic->color * look);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(*text, screen, look);
        }
        Note(*graphic, first, texture_, clip);
    }
    // Closes the last batch, which no later change of state would do.
    Flush();
    // Has to run before Changes: a texture made anew has lost its pixels, and the flag then asks
    // for a full redraw.
    if (!layer_.Fit(static_cast<int>(targetSize.x), static_cast<int>(targetSize.y))) texturesChanged_ = true;
    if (const std::vector<UiRect> changed = Changes(); !changed.empty()) Redraw(changed);
    // Cleared after Changes has read it, so a texture change costs one full redraw and not one
    // every frame.
    texturesChanged_ = false;
    // Next frame drawn_ is swapped into lastDrawn_, and these indices then point into it.
    lastIndex_.clear();
    for (size_t i = 0; i < drawn_.size(); ++i) lastIndex_[drawn_[i].graphic] = i;
    // Runs even when nothing changed, because the target is given the kept HUD pixels afresh each
    // frame.
    layer_.Composite(CoveredAreas(), stats);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
