#pragma once
// Draws every camera of a world, in depth order, into the bound framebuffer: opaque meshes,
// then blended ones far to near, then lines, billboards and particles. Small opaque meshes
// under one parent that share a mesh, a material and a layer are a MergedGroup, kept merged
// in the parent's space until a member changes. Other mesh renderers that share a mesh and
// a material are one batch, drawn as one call per camera (small meshes merged each frame).
// Whatever is off screen or parked at zero scale is culled per object, and a mesh drawn on its
// own that has parts (engine/render/mesh.h) per part.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/sdl/effect_renderer.h"
#include "engine/platform/sdl/frustum.h"
#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/gl_program.h"
#include "engine/platform/sdl/gpu_mesh_cache.h"
#include "engine/platform/sdl/merged_geometry.h"
#include "engine/platform/sdl/render_stats.h"
#include "engine/platform/sdl/stream_buffer.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class Material;
class MergedGroup;
class MeshRenderer;
class Transform;
class World;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init();
    // Off: every instance is a draw call of its own (for comparison).
    void SetInstancing(bool on) { instancing_ = on; }
    bool instancing() const { return instancing_; }
    // Gathers what the world shows this frame (uploading only groups that changed), so it
    // can overlap the previous frame's rendering; Draw then draws it without the world.
    void Collect(const World& world);
    void Draw(vec2 targetSize, RenderStats& stats);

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
    void DrawCamera(const Camera& camera, RenderStats& stats);
    // Hands what was drawn so far to the driver (glFlush) once enough has piled up: a software
    // rasteriser's threads then fill those pixels while the rest is issued, instead of waiting
    // idle for the whole scene. A few flushes a frame cost a hardware driver next to nothing.
    bool HandOverDue(const RenderStats& stats) const;
    void HandOverIfDue(const RenderStats& stats);
    static constexpr std::uint64_t kHandOverTriangles = 2000;
    void DrawBatch(const Batch& batch, const Camera& camera, const mat4& viewProjection, RenderStats& stats);
    struct Instance {
        mat4 model;
        vec4 tint;
    };
    // Batches of meshes up to this size are merged into one draw.
    static constexpr size_t kMaxMergedVertices = 256;
    struct GroupKey {
        const Transform* parent;
        const Mesh* mesh;
        const Material* material;
        int layer;
        auto operator<=>(const GroupKey&) const = default;
    };
    struct Group {
        GroupKey key{};
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        std::unique_ptr<MergedGroup> merged;
        mat4 model{1.0f};  // the parent's, this frame
        bool seen = false;
    };
    bool Mergeable(const MeshRenderer& renderer) const;
    void AddToBatch(const MeshRenderer& renderer);
    Group& GroupFor(const MeshRenderer& renderer);
    void PrepareGroups();
    void DrawGroup(const Group& group, const Camera& camera, const mat4& viewProjection, RenderStats& stats);
    void UseMaterial(const Material& material, const mat4& viewProjection, vec3 eye);
    void Submit(const GpuMesh& gpu, const Mesh& mesh, const mat4& viewProjection, RenderStats& stats);
    void DrawPartsInView(const GpuMesh& gpu, const FrustumPlanes& planes, RenderStats& stats);
    void SubmitParts(RenderStats& stats);
    void DrawMerged(const Mesh& mesh, RenderStats& stats);
    // The placement and tint of what the current program draws next.
    void SetInstance(const mat4& model, vec4 tint);
    void SetLights(GlProgram& program, vec3 cameraPosition);

    static constexpr int kShadings = 4;  // Shading's values, in order
    GlProgram programs_[kShadings];
    GlProgram* program_ = nullptr;  // the one UseMaterial chose last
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
    std::vector<GLsizei> partCounts_;
    std::vector<const void*> partStarts_;
    MergedGeometry merged_;
    std::vector<std::unique_ptr<Group>> groups_;  // in the order first seen
    std::map<GroupKey, Group*> groupIndex_;
    Group* lastGroup_ = nullptr;
    std::uint64_t handedOver_ = 0;  // the frame's triangle count at the last hand-over
};

}  // namespace engine
