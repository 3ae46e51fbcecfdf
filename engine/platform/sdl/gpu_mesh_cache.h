#pragma once
// Meshes on the GPU: each Mesh is uploaded once (again when its version changes) as vertex
// arrays. Entries of meshes nobody holds any more are freed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/gl_api.h"
#include "engine/render/mesh.h"

namespace engine {

// Vertex attribute slots of the mesh shaders; model and tint are uniforms.
enum MeshAttribute : GLuint { kPosition = 0, kNormal = 1, kColor = 2 };

struct GpuMesh {
    GLuint vao = 0;
    GLuint buffers[4] = {};  // positions, normals, colours, indices
    GLsizei indexCount = 0;
    float boundingRadius = 0.0f;
    std::vector<MeshPart> parts;  // the mesh's, when every one lies within its indices
    std::uint32_t version = 0;
};

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
    // Frees the entries of meshes that are gone; call once a frame.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        GpuMesh gpu;
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
