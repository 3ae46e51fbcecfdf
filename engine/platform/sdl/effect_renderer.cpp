/*
 * Turns the lines, billboards and particles that a camera renders into world-space triangles and
 * draws them in at most two calls. Draw first gathers everything into two vertex lists, alpha and
 * additive, then sets the GL state once and flushes the two in that order. Flush empties each
 * list, so nothing carries over to the next camera. Init has to succeed before the first Draw.
 * Colours stay straight on the CPU; the fragment shader multiplies them by alpha, which is why
 * both passes blend with a source factor of GL_ONE.
 */
#include "engine/platform/sdl/effect_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sphere_occlusion.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The shape travels as a float attribute; adding 0.5 before the cast recovers 0, 1 or 2 even if
// the value arrives slightly low.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aShape;
uniform mat4 uViewProjection;
flat out vec4 vColor;  // one colour a quad: not interpolated per pixel
out vec2 vUv;
flat out int vShape;
void main() {
    vColor = aColor;
    vUv = aUv;
    vShape = int(aShape + 0.5);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shapes: 0 solid (lines), 1 glow fading from the centre, 2 disc with a soft rim.
const char* kFragment = R"(
flat in vec4 vColor;
in vec2 vUv;
flat in int vShape;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    float a = 1.0;
    if (vShape == 1) { a = clamp(1.0 - r, 0.0, 1.0); a *= a; }
    else if (vShape == 2) { a = 1.0 - smoothstep(0.8, 1.0, r); }
    float alpha = vColor.a * a;
    fragColor = vec4(vColor.rgb * alpha, alpha);
}
)";

// These values must match the numbers that the fragment shader compares vShape with.
constexpr float kSolid = 0.0f;
constexpr float kGlow = 1.0f;
constexpr float kDisc = 2.0f;
// A blended fragment that changes a channel by less than half a step of 8-bit colour leaves
// the pixel as it was.
constexpr float kInvisible = 0.5f / 255.0f;

float ShapeCode(BillboardShape shape) { return shape == BillboardShape::Glow ? kGlow : kDisc; }

// How far out from the centre (1: the quad's edge) a round shape still changes a pixel; 0 when
// it changes none. A glow adds (1 - r)^2 of its strength, so its faint rim is left off.
float VisibleReach(float shape, vec4 color, bool additive) {
    // Additive light changes a pixel by colour times alpha, so the brightest channel counts. Alpha
    // blending also darkens what is behind it, so even black is visible and only alpha counts.
    const float strength = additive ? color.a * std::max({color.r, color.g, color.b}) : color.a;
    // Written as a negated comparison so that a NaN strength is dropped too.
    if (!(strength > kInvisible)) return 0.0f;
    // Solves strength * (1 - r)^2 = kInvisible for r. A glow of strength 2/255 is four times
    // kInvisible, so it reaches 1 - sqrt(1/4) = 0.5. A disc is full out to 0.8 and is not trimmed.
    return shape == kGlow ? 1.0f - std::sqrt(kInvisible / strength) : 1.0f;
}

// No material means additive here; AddLine makes its own exception for lines.
bool IsAdditive(const Material* material) { return !material || material->shading == Shading::Additive; }

vec4 MaterialColor(const Material* material) { return material ? material->color : vec4(1.0f); }

}  // namespace

EffectRenderer::~EffectRenderer() { glDeleteVertexArrays(1, &vao_); }

bool EffectRenderer::Init() {
    if (!program_.Build("effects", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // The attribute calls below record the currently bound array buffer in the vertex array, so
    // this bind must come before them. Their locations 0 to 3 match the layout in kVertex.
    buffer_.Bind();
    FloatAttribute<Vertex>(0, 3, offsetof(Vertex, position));
    FloatAttribute<Vertex>(1, 4, offsetof(Vertex, color));
    FloatAttribute<Vertex>(2, 2, offsetof(Vertex, uv));
    FloatAttribute<Vertex>(3, 1, offsetof(Vertex, shape));
    glBindVertexArray(0);
    return true;
}

void EffectRenderer::Pass::Quad(const vec3 corners[4], vec4 color) {
    static const vec2 kUv[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must be given
    // in order around the quad.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({corners[i], color, kUv[i], kSolid});
}

void EffectRenderer::Pass::Round(vec3 centre, vec3 right, vec3 up, vec4 color, float shape, float reach) {
    // The octagon about the unit circle: a sixth fewer pixels than the square about it, which
    // a software rasteriser pays for however transparent they are.
    constexpr float t = 0.41421356f;  // tan(22.5 degrees)
    static const vec2 kOctagon[8] = {{1, -t}, {1, t}, {t, 1}, {-t, 1}, {-1, t}, {-1, -t}, {-t, -1}, {t, -1}};
    // A fan from corner 0: triangles (0,1,2) to (0,6,7), six in all, or 18 vertices.
    for (int i = 1; i < 7; ++i) {
        for (int j : {0, i, i + 1}) {
            // Position and uv shrink together, so length(uv) still measures distance in the
            // untrimmed shape. With a reach of 0.5 the sides lie at r = 0.5 and the falloff inside
            // is unchanged.
            const vec2 uv = kOctagon[j] * reach;
            vertices.push_back({centre + right * uv.x + up * uv.y, color, uv, shape});
        }
    }
}

EffectRenderer::Pass& EffectRenderer::PassFor(const Material* material) {
    return IsAdditive(material) ? additive_ : alpha_;
}

void EffectRenderer::AddLine(const LineRenderer& line, vec3 cameraPosition, const Camera& camera) {
    const std::vector<vec3> points = line.WorldPoints();
    // One point makes no segment, and this also keeps count from being zero in the divisions
    // below.
    if (points.size() < 2) return;
    // A line without a material is alpha blended, whereas PassFor would treat null as additive.
    Pass& pass = line.material ? PassFor(line.material.get()) : alpha_;
    const vec4 tint = MaterialColor(line.material.get());
    const auto count = static_cast<float>(points.size() - 1);
    // Each point gets a pair of vertices across the line, turned to face the camera.
    auto side = [&](size_t i) {
        // The direction at a point runs from its previous to its next neighbour, which turns the
        // ribbon evenly at bends. At the ends the point itself stands in: point 0 uses points[1] -
        // points[0]. The test on i also stops the unsigned index from wrapping.
        const vec3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const vec3 toCamera = camera.orthographic ? -camera.transform().forward() : cameraPosition - points[i];
        const vec3 across = glm::cross(tangent, toCamera);
        const float length = glm::length(across);
        const float t = static_cast<float>(i) / count;
        const float width = glm::mix(line.startWidth, line.endWidth, t);
        // The cross product vanishes when the line runs straight at the camera or neighbours
        // coincide; the width then collapses to zero instead of dividing by zero.
        return length > 1e-9f ? across / length * (width * 0.5f) : vec3(0.0f);
    };
    // Each quad starts with the side vector the last one ended with, so neighbours share an edge
    // and leave no gap.
    vec3 previousSide = side(0);
    for (size_t i = 1; i < points.size(); ++i) {
        const vec3 nextSide = side(i);
        const vec3 corners[4] = {points[i - 1] - previousSide, points[i - 1] + previousSide, points[i] + nextSide,
                                 points[i] - nextSide};
        // The colour is constant over a quad, so it is taken at the segment's middle: with five
        // points, count is 4 and the first segment uses 0.5 / 4 = 0.125.
        const float t = (static_cast<float>(i) - 0.5f) / count;
        pass.Quad(corners, glm::mix(line.startColor, line.endColor, t) * tint);
        previousSide = nextSide;
    }
}

void EffectRenderer::AddBillboard(vec3 centre, vec2 halfSize, vec3 right, vec3 up, vec4 color, float shape,
                                  bool additive) {
    const float reach = VisibleReach(shape, color, additive);
    if (reach <= 0.0f) return;
    (additive ? additive_ : alpha_).Round(centre, right * halfSize.x, up * halfSize.y, color, shape, reach);
}

void EffectRenderer::AddParticles(const ParticleSystem& system, const Camera& camera) {
    const Transform& view = camera.transform();
    const mat4& toWorld = system.transform().localToWorldMatrix();
    const bool additive = IsAdditive(system.material.get());
    const vec4 tint = MaterialColor(system.material.get());
    const float shape = ShapeCode(system.shape);
    // The body the particles surround, in world units (its smallest scale, so it hides no more).
    const vec3 scales(glm::length(vec3(toWorld[0])), glm::length(vec3(toWorld[1])), glm::length(vec3(toWorld[2])));
    // A radius of 0 turns the hiding test off. It is also off for orthographic cameras, whose view
    // rays do not start from one eye point.
    const float occluder = camera.orthographic ? 0.0f : system.occluderRadius * std::min({scales.x, scales.y, scales.z});
    const vec3 occluderCentre = system.transform().position();
    for (const Particle& particle : system.particles()) {
        // The fourth component is 1 for a position and 0 for a velocity, so the system's
        // translation moves the particle without altering its direction.
        const vec3 position = system.localSpace ? vec3(toWorld * vec4(particle.position, 1.0f)) : particle.position;
        const vec3 velocity = system.localSpace ? vec3(toWorld * vec4(particle.velocity, 0.0f)) : particle.velocity;
        const float size = system.SizeOf(particle);
        const vec4 color = system.ColorOf(particle) * tint;
        const float speed = glm::length(velocity);
        // A streak is stretched by 1 + lengthScale * speed: a scale of 0.5 at speed 4 makes it
        // three times as long. The speed limit also protects the division by speed below.
        const bool streak = system.lengthScale > 0.0f && speed > 1e-6f;
        // The sprite's quad lies inside the ball of its half diagonal.
        const vec2 half = vec2(size * 0.5f) * vec2(streak ? 1.0f + system.lengthScale * speed : 1.0f, 1.0f);
        if (occluder > 0.0f && HiddenBehindSphere(view.position(), occluderCentre, occluder, position, glm::length(half))) continue;
        if (streak) {
            // Streaks: long along the velocity, facing the camera across it.
            const vec3 axis = velocity / speed;
            const vec3 toCamera = camera.orthographic ? -view.forward() : view.position() - position;
            const vec3 across = glm::cross(axis, toCamera);
            // A particle flying straight along the view direction has no defined width axis, and
            // normalizing a near-zero vector would give garbage, so it is left out.
            if (glm::length(across) < 1e-9f) continue;
            AddBillboard(position, half, axis, glm::normalize(across), color, shape, additive);
            continue;
        }
        AddBillboard(position, half, view.right(), view.up(), color, shape, additive);
    }
}

void EffectRenderer::Flush(Pass& pass, bool additive, RenderStats& stats) {
    if (pass.vertices.empty()) return;
    // The shader's output is already multiplied by alpha. White at alpha 0.25 over a channel of
    // 0.8 gives 0.25 + 0.8 * 0.75 = 0.85 in the alpha pass; the additive pass gives 1.05, clamped
    // to 1 in an 8-bit target.
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    buffer_.Upload(pass.vertices.data(), pass.vertices.size() * sizeof(Vertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pass.vertices.size()));
    stats.triangles += pass.vertices.size() / 3;
    ++stats.drawCalls;
    // Clearing a vector keeps its capacity, so later frames can refill it without allocating
    // again.
    pass.vertices.clear();
}

void EffectRenderer::Draw(const Camera& camera, const mat4& viewProjection, const EffectLists& lists, RenderStats& stats) {
    const Transform& view = camera.transform();
    for (const LineRenderer* line : lists.lines) {
        if (camera.Renders(line->gameObject())) AddLine(*line, view.position(), camera);
    }
    for (const Billboard* billboard : lists.billboards) {
        if (!camera.Renders(billboard->gameObject())) continue;
        const vec4 color = billboard->color * MaterialColor(billboard->material.get());
        AddBillboard(billboard->transform().position(), vec2(billboard->WorldSize() * 0.5f), view.right(), view.up(),
                     color, ShapeCode(billboard->shape), IsAdditive(billboard->material.get()));
    }
    for (const ParticleSystem* system : lists.particles) {
        if (camera.Renders(system->gameObject())) AddParticles(*system, camera);
    }
    // With nothing to draw, the GL state is left untouched.
    if (alpha_.vertices.empty() && additive_.vertices.empty()) return;
    program_.Use();
    program_.Set("uViewProjection", viewProjection);
    glBindVertexArray(vao_);
    glEnable(GL_BLEND);
    // Effects do not write depth, so one transparent quad cannot cut away another drawn after it.
    glDepthMask(GL_FALSE);
    // Line quads and streaks can wind either way as seen from the camera, so culling would drop
    // some of them.
    glDisable(GL_CULL_FACE);
    // Alpha goes first so that its surfaces do not dim the additive light, which is added on top.
    Flush(alpha_, false, stats);
    Flush(additive_, true, stats);
    // The depth mask also governs glClear, so leaving it off would stop later depth clears.
    // Blending stays on and culling off for whatever draws next.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
