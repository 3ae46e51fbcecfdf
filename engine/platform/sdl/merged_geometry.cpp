/*
 * Bakes placed and tinted mesh copies into CPU arrays and describes their interleaved layout to
 * GL. Each Append adds after the copies already there.
 */
#include "engine/platform/sdl/merged_geometry.h"

#include <cstddef>

#include "engine/platform/sdl/gl_program.h"
#include "engine/platform/sdl/gpu_mesh_cache.h"

namespace engine {

void MergedGeometry::Append(const Mesh& mesh, const mat4& model, vec4 tint) {
    const size_t count = mesh.positions.size();
    const bool hasNormals = mesh.normals.size() == count;
    const bool hasColors = mesh.colors.size() == count;
    // Shifts this copy's indices past the earlier vertices: after a copy of 24 vertices, index 5
    // becomes 29.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The 3 x 3 part still holds the scale, so normals may not be unit length; the lit shader
    // normalises them.
    const glm::mat3 turn(model);
    for (size_t v = 0; v < count; ++v) {
        const vec3 position = vec3(model * vec4(mesh.positions[v], 1.0f));
        const vec3 normal = turn * (hasNormals ? mesh.normals[v] : vec3(0, 0, 1));
        const vec4 color = hasColors ? mesh.colors[v] * tint : tint;
        vertices.push_back({position, normal, color});
    }
    for (std::uint32_t index : mesh.indices) indices.push_back(base + index);
}

void SetMergedVertexLayout() {
    FloatAttribute<MergedVertex>(kPosition, 3, offsetof(MergedVertex, position));
    FloatAttribute<MergedVertex>(kNormal, 3, offsetof(MergedVertex, normal));
    FloatAttribute<MergedVertex>(kColor, 4, offsetof(MergedVertex, color));
}

}  // namespace engine
