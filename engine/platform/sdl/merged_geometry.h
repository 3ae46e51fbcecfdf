#pragma once
// Copies of one small mesh merged into one vertex array, each copy placed and tinted on the
// CPU, so many small objects are one plain indexed draw: far cheaper on software rasterisers
// than hardware instancing, which they run one instance at a time.
#include <cstdint>
#include <vector>

#include "engine/platform/sdl/gl_api.h"
#include "engine/render/mesh.h"
#include "engine/scene/math.h"

namespace engine {

struct MergedVertex {
    vec3 position;
    vec3 normal;
    vec4 color;
};

struct MergedGeometry {
    std::vector<MergedVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends the mesh placed by model (normals turned by its rotation part) and tinted.
    void Append(const Mesh& mesh, const mat4& model, vec4 tint);
};

// Binds MergedVertex's attributes to the mesh shaders' slots on the bound vertex array and
// array buffer.
void SetMergedVertexLayout();

}  // namespace engine
