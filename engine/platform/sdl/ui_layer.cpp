/*
 * Keeps a texture behind a framebuffer and lays it over the bound target in chosen rects. Init
 * builds the program and Fit sizes the texture; a redraw then runs BeginRedraw, Clear for a
 * region, the caller's draws, and EndRedraw, which goes back to framebuffer 0. Composite reads the
 * texel at the pixel being shaded and relies on the blend state its caller has set.
 */
#include "engine/platform/sdl/ui_layer.h"

#include <cmath>

namespace engine {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform vec2 uTarget;
void main() { gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0); }
)";

// Texel for pixel, fetched without filtering.
const char* kFragment = R"(
uniform sampler2D uLayer;
out vec4 fragColor;
void main() { fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
)";

}  // namespace

// Rounds outward and adds a pixel: 10.3 to 20.2 becomes 9 to 22. The last max turns an inverted
// rect into an empty one, as glScissor rejects negative sizes.
UiRect PixelRegion(const UiRect& rect, vec2 target) {
    const vec2 low = glm::clamp(glm::floor(rect.min) - 1.0f, vec2(0.0f), target);
    const vec2 high = glm::clamp(glm::ceil(rect.max) + 1.0f, vec2(0.0f), target);
    return {low, glm::max(low, high)};
}

void Scissor(const UiRect& region) {
    glEnable(GL_SCISSOR_TEST);
    const vec2 size = region.size();
    glScissor(static_cast<GLint>(region.min.x), static_cast<GLint>(region.min.y), static_cast<GLsizei>(size.x),
              static_cast<GLsizei>(size.y));
}

UiLayer::~UiLayer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteVertexArrays(1, &vao_);
}

bool UiLayer::Init() {
    if (!program_.Build("ui layer", kVertex, kFragment)) return false;
    program_.Use();
    program_.Set("uLayer", 0);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // The buffer has to be bound while the vertex array is, since the attribute records it.
    buffer_.Bind();
    FloatAttribute<vec2>(0, 2, 0);
    glBindVertexArray(0);
    return true;
}

bool UiLayer::Fit(int width, int height) {
    if (texture_ && width == width_ && height == height_) return true;
    width_ = width;
    height_ = height;
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Texel for pixel: the layer lies exactly over the target.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
}

void UiLayer::BeginRedraw() { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void UiLayer::Clear(const UiRect& region) {
    Scissor(region);
    // Transparent black is the empty value of premultiplied colour; the clear obeys the scissor
    // set above.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void UiLayer::EndRedraw() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void UiLayer::WarmUp() {
    if (!texture_) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    RenderStats unused;
    // One pixel is enough to put the program through a real draw, and its counts stay out of the
    // frame's statistics.
    Composite({UiRect{vec2(0.0f), vec2(1.0f)}}, unused);
    glBindVertexArray(0);
}

// The areas must not overlap, or translucent pixels would be blended twice.
void UiLayer::Composite(const std::vector<UiRect>& areas, RenderStats& stats) {
    if (areas.empty()) return;
    corners_.clear();
    for (const UiRect& area : areas) {
        // Two triangles share the diagonal from a to c, so each area adds six corners.
        const vec2 a = area.min, c = area.max, b(c.x, a.y), d(a.x, c.y);
        corners_.insert(corners_.end(), {a, b, c, a, c, d});
    }
    program_.Use();
    program_.Set("uTarget", vec2(static_cast<float>(width_), static_cast<float>(height_)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    buffer_.Upload(corners_.data(), corners_.size() * sizeof(vec2));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    stats.triangles += corners_.size() / 3;
    ++stats.drawCalls;
}

}  // namespace engine
