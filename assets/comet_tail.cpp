/*
 * Builds one mesh from two strips that share the x axis, with the fade kept in vertex alpha.
 */
#include "assets/comet_tail.h"

#include <cstdint>

#include "engine/render/mesh.h"

namespace assets {

namespace {

constexpr int kSteps = 8;

// One strip in the plane spanned by x and `across`.
void AddStrip(engine::Mesh& mesh, float length, float width, engine::vec3 across, engine::vec3 normal) {
    // Indices start after the vertices already present, so the second strip does not reuse the
    // first one's.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The half-width shrinks in a straight line to 15 percent at the tip, while alpha falls by
        // the square: 0.25 halfway along.
        const float half = width * 0.5f * (1.0f - 0.85f * t);
        const float glow = (1.0f - t) * (1.0f - t);
        for (float side : {-1.0f, 1.0f}) {
            mesh.positions.push_back(engine::vec3(length * t, 0.0f, 0.0f) + across * (half * side));
            mesh.normals.push_back(normal);
            mesh.colors.push_back(engine::vec4(1.0f, 1.0f, 1.0f, glow));
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kSteps); ++i) {
        const std::uint32_t a = base + 2 * i;
        // Each step adds a pair of vertices, so a and a + 1 join a + 2 and a + 3.
        mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeCometTail(float length, float width) {
    auto mesh = std::make_shared<engine::Mesh>();
    AddStrip(*mesh, length, width, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    AddStrip(*mesh, length, width, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    return mesh;
}

}  // namespace assets
