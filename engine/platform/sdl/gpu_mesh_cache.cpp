/*
 * Keeps one set of GL buffers per live Mesh and uploads it on demand. Get compares the cached
 * entry with the mesh and calls Upload when the entry is new or its version differs; Collect later
 * releases entries whose mesh has expired. Entries are keyed by address but hold a weak pointer,
 * so the cache does not keep a mesh alive. The destructor deletes GL objects too, so the context
 * must outlive the cache.
 */
#include "engine/platform/sdl/gpu_mesh_cache.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

template <typename T>
void UploadArray(GLuint buffer, GLuint slot, const std::vector<T>& data, GLint components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, sizeof(T), nullptr);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [key, entry] : entries_) Free(entry.gpu);
}

void GpuMeshCache::Free(GpuMesh& gpu) {
    glDeleteBuffers(4, gpu.buffers);
    glDeleteVertexArrays(1, &gpu.vao);
    // A zero vao is what Upload and Get read as nothing made yet.
    gpu = {};
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(4, gpu.buffers);
    }
    const size_t vertices = mesh.positions.size();
    // Missing optional arrays read as facing +z and white.
    const auto normals = mesh.normals.size() == vertices ? mesh.normals : std::vector<vec3>(vertices, vec3(0, 0, 1));
    const auto colors = mesh.colors.size() == vertices ? mesh.colors : std::vector<vec4>(vertices, vec4(1.0f));
    glBindVertexArray(gpu.vao);
    UploadArray(gpu.buffers[0], kPosition, mesh.positions, 3);
    UploadArray(gpu.buffers[1], kNormal, normals, 3);
    UploadArray(gpu.buffers[2], kColor, colors, 4);
    // The element buffer binding is recorded in the bound vertex array, so this has to come before
    // the unbinding below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Indices beyond the vertices would read past the arrays: such a mesh draws nothing.
    const bool indicesValid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                          [vertices](std::uint32_t index) { return index < vertices; });
    // Cut to whole triangles: 8 indices give 8 / 3 * 3 = 6.
    gpu.indexCount = indicesValid ? static_cast<GLsizei>(mesh.indices.size() / 3 * 3) : 0;
    const auto count = static_cast<std::uint64_t>(gpu.indexCount);
    const bool partsValid = std::all_of(mesh.parts.begin(), mesh.parts.end(), [count](const MeshPart& part) {
        // The sum is taken in 64 bits, so a huge firstIndex cannot wrap round and pass as small.
        return part.firstIndex % 3 == 0 && part.indexCount % 3 == 0 &&
               static_cast<std::uint64_t>(part.firstIndex) + part.indexCount <= count;
    });
    gpu.parts = partsValid ? mesh.parts : std::vector<MeshPart>{};  // broken parts: drawn whole
    gpu.boundingRadius = mesh.BoundingRadius();
    gpu.version = mesh.version;
}

const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    // Creates an empty entry for an unknown address. The reference returned stays valid while
    // other meshes are added, until Collect erases this entry.
    Entry& entry = entries_[mesh.get()];
    // A new mesh at the address of a freed one is new data.
    const bool stale = entry.mesh.lock() != mesh;
    if (stale || !entry.gpu.vao || entry.gpu.version != mesh->version) {
        entry.mesh = mesh;
        Upload(*mesh, entry.gpu);
    }
    return entry.gpu;
}

void GpuMeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
