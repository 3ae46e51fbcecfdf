#pragma once
// Draws line renderers, billboards and particles facing the camera, built on the CPU each
// frame: there are few of them, and building them here keeps them facing every camera. Lines
// are quads; the round shapes of billboards and particles are octagons about their circles,
// cut to where they still change a pixel.
#include <vector>

#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/gl_program.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/stream_buffer.h"
#include "engine/scene/math.h"

namespace engine {

class Billboard;
class Camera;
class LineRenderer;
class Material;
class ParticleSystem;

struct EffectLists {
    std::vector<const LineRenderer*> lines;
    std::vector<const Billboard*> billboards;
    std::vector<const ParticleSystem*> particles;
    void Clear() {
        lines.clear();
        billboards.clear();
        particles.clear();
    }
};

class EffectRenderer {
public:
    EffectRenderer() = default;
    ~EffectRenderer();
    EffectRenderer(const EffectRenderer&) = delete;
    EffectRenderer& operator=(const EffectRenderer&) = delete;

    bool Init();
    void Draw(const Camera& camera, const mat4& viewProjection, const EffectLists& lists, RenderStats& stats);

private:
    struct Vertex {
        vec3 position;
        vec4 color;  // straight alpha
        vec2 uv;     // -1..1 across the quad
        float shape;
    };
    struct Pass {
        std::vector<Vertex> vertices;
        void Quad(const vec3 corners[4], vec4 color);  // a line's solid stretch
        // A round shape about `centre` (right and up: half its width and height), out to
        // `reach` of its edge.
        void Round(vec3 centre, vec3 right, vec3 up, vec4 color, float shape, float reach);
    };
    void AddLine(const LineRenderer& line, vec3 cameraPosition, const Camera& camera);
    void AddBillboard(vec3 centre, vec2 halfSize, vec3 right, vec3 up, vec4 color, float shape, bool additive);
    void AddParticles(const ParticleSystem& system, const Camera& camera);
    Pass& PassFor(const Material* material);
    void Flush(Pass& pass, bool additive, RenderStats& stats);

    GlProgram program_;
    GLuint vao_ = 0;
    StreamBuffer buffer_{GL_ARRAY_BUFFER};
    Pass alpha_;
    Pass additive_;
};

}  // namespace engine
