#include "assets/asteroid_belt_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/seeded_random.h"

namespace assets {
namespace {

using engine::vec3;
using engine::vec4;

// An octahedron: few triangles, and lumpy enough once its corners are pushed about.
constexpr std::array<vec3, 6> kCorners{vec3(1, 0, 0), vec3(-1, 0, 0), vec3(0, 1, 0), vec3(0, -1, 0), vec3(0, 0, 1), vec3(0, 0, -1)};
constexpr std::array<std::uint32_t, 24> kFaces{0, 2, 4, 4, 2, 1, 1, 2, 5, 5, 2, 0, 4, 3, 0, 1, 3, 4, 5, 3, 1, 0, 3, 5};

void AddRock(engine::Mesh& mesh, const BeltShape& shape, int index) {
    SeededRandom random(shape.seed * 2654435761u + static_cast<std::uint32_t>(index) * 40503u + 1u);
    // Uniform over the ring's area, thicker in the middle.
    const float inner2 = shape.innerRadius * shape.innerRadius, outer2 = shape.outerRadius * shape.outerRadius;
    const float distance = std::sqrt(random.Range(inner2, outer2));
    const float angle = random.Range(0.0f, 6.2831853f);
    const float height = (random.Value() + random.Value() - 1.0f) * 0.5f * shape.thickness;
    const vec3 centre(distance * std::cos(angle), height, distance * std::sin(angle));
    const float size = random.Range(shape.minRock, shape.maxRock);
    const engine::quat turn = random.Rotation();
    const float shade = random.Range(0.35f, 0.6f);
    const vec4 colour(shade * 1.05f, shade * 0.95f, shade * 0.85f, 1.0f);
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const vec3 corner : kCorners) {
        const vec3 lumpy = corner * random.Range(0.65f, 1.25f);
        mesh.positions.push_back(centre + turn * (lumpy * size));
        mesh.normals.push_back(turn * corner);
        mesh.colors.push_back(colour);
    }
    for (const std::uint32_t i : kFaces) mesh.indices.push_back(base + i);
}

}  // namespace

void BuildAsteroidBelt(engine::Mesh& mesh, const BeltShape& shape, int count) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    ResizeAsteroidBelt(mesh, shape, 0, count);
}

void ResizeAsteroidBelt(engine::Mesh& mesh, const BeltShape& shape, int held, int count) {
    held = std::max(held, 0);
    count = std::max(count, 0);
    const auto vertices = [](int rocks) { return static_cast<size_t>(rocks) * kCorners.size(); };
    if (mesh.positions.size() != vertices(held) || mesh.indices.size() != static_cast<size_t>(held) * kFaces.size()) {
        BuildAsteroidBelt(mesh, shape, count);  // not the belt it was said to be: made afresh
        return;
    }
    if (count < held) {
        mesh.positions.resize(vertices(count));
        mesh.normals.resize(vertices(count));
        mesh.colors.resize(vertices(count));
        mesh.indices.resize(static_cast<size_t>(count) * kFaces.size());
    }
    for (int i = held; i < count; ++i) AddRock(mesh, shape, i);
    ++mesh.version;
}

}  // namespace assets
