#pragma once
// Draws every camera of a world, in depth order, into the bound framebuffer: opaque meshes,
// then blended ones far to near, then lines, billboards and particles. Mesh renderers that
// share a mesh and a material are one batch, drawn as one call per camera (each instance
// with its own transform and tint) after culling what is off screen or parked at zero scale.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/sdl/effect_renderer.h"
#include "engine/platform/sdl/gl_program.h"
#include "engine/platform/sdl/gpu_mesh_cache.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/stream_buffer.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class Material;
class World;

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init();
    // Off: every instance is a draw call of its own (for comparison).
    void SetInstancing(bool on) { instancing_ = on; }
    bool instancing() const { return instancing_; }
    void Draw(const World& world, vec2 targetSize, RenderStats& stats);

private:
    struct Item {
        mat4 model;
        vec4 tint;
        float scale;  // largest axis, for the bounding sphere
        int layer;
    };
    struct Batch {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        std::vector<Item> items;
    };
    void Collect(const World& world);
    void DrawCamera(const Camera& camera, RenderStats& stats);
    void DrawBatch(const Batch& batch, const Camera& camera, const mat4& viewProjection, RenderStats& stats);
    struct Instance {
        mat4 model;
        vec4 tint;
    };
    struct MergedVertex {
        vec3 position;
        vec3 normal;
        vec4 color;
    };
    // Batches of meshes up to this size are merged into one draw.
    static constexpr size_t kMaxMergedVertices = 256;
    void Submit(const GpuMesh& gpu, const Mesh& mesh, const Material& material, const mat4& viewProjection, vec3 eye,
                RenderStats& stats);
    void DrawMerged(const Mesh& mesh, RenderStats& stats);
    static void SetConstantInstance(const mat4& model, vec4 tint);
    void SetLights(GlProgram& program, vec3 cameraPosition);

    static constexpr int kShadings = 4;  // Shading's values, in order
    GlProgram programs_[kShadings];
    GLuint mergedVao_ = 0;
    StreamBuffer mergedVertexBuffer_{GL_ARRAY_BUFFER};
    StreamBuffer mergedIndexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
    std::unique_ptr<GpuMeshCache> meshes_;
    EffectRenderer effects_;
    bool instancing_ = true;
    std::vector<Batch> batches_;
    std::map<std::pair<const Mesh*, const Material*>, size_t> batchIndex_;
    std::vector<const Camera*> cameras_;
    std::vector<const Light*> lights_;
    EffectLists effectLists_;
    std::vector<Instance> scratch_;
    std::vector<MergedVertex> mergedVertices_;
    std::vector<std::uint32_t> mergedIndices_;
};

}  // namespace engine
