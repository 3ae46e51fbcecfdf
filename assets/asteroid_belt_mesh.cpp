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
// The ring is cut into arcs, each a part of the mesh: seen from close by, much of a belt is
// off screen, and its arcs there are not drawn. Rock i lies in arc i % kArcs, so a rock's arc
// is known without looking at it, and a thinned belt stays spread all round.
constexpr int kArcs = 48;
constexpr float kTurn = 6.2831853f;
constexpr float kLumpiest = 1.25f;  // a corner's farthest reach, in rock radii

void AddRock(engine::Mesh& mesh, const BeltShape& shape, int index) {
    SeededRandom random(shape.seed * 2654435761u + static_cast<std::uint32_t>(index) * 40503u + 1u);
    // Uniform over the ring's area, thicker in the middle.
    const float inner2 = shape.innerRadius * shape.innerRadius, outer2 = shape.outerRadius * shape.outerRadius;
    const float distance = std::sqrt(random.Range(inner2, outer2));
    const float angle = (static_cast<float>(index % kArcs) + random.Value()) * kTurn / kArcs;
    const float height = (random.Value() + random.Value() - 1.0f) * 0.5f * shape.thickness;
    const vec3 centre(distance * std::cos(angle), height, distance * std::sin(angle));
    const float size = random.Range(shape.minRock, shape.maxRock);
    const engine::quat turn = random.Rotation();
    const float shade = random.Range(0.35f, 0.6f);
    const vec4 colour(shade * 1.05f, shade * 0.95f, shade * 0.85f, 1.0f);
    for (const vec3 corner : kCorners) {
        const vec3 lumpy = corner * random.Range(0.65f, kLumpiest);
        mesh.positions.push_back(centre + turn * (lumpy * size));
        mesh.normals.push_back(turn * corner);
        mesh.colors.push_back(colour);
    }
}

// The sphere about an arc's middle that holds every rock the shape can put in the arc.
engine::MeshPart ArcSphere(const BeltShape& shape, int arc) {
    const float inner = std::min(shape.innerRadius, shape.outerRadius);
    const float outer = std::max(shape.innerRadius, shape.outerRadius);
    const float middle = 0.5f * (inner + outer);
    const float half = 0.5f * kTurn / kArcs;
    const float angle = (static_cast<float>(arc) + 0.5f) * kTurn / kArcs;
    // The arc's farthest rock centres from its middle: its four corners.
    const auto corner2 = [middle, half](float radius) { return radius * radius + middle * middle - 2.0f * radius * middle * std::cos(half); };
    const float across2 = std::max(corner2(inner), corner2(outer));
    const float height = 0.5f * std::abs(shape.thickness);
    const float rock = kLumpiest * std::max(std::abs(shape.minRock), std::abs(shape.maxRock));
    engine::MeshPart part;
    part.centre = vec3(middle * std::cos(angle), 0.0f, middle * std::sin(angle));
    part.radius = std::sqrt(std::max(across2, 0.0f) + height * height) + rock;
    return part;
}

// Writes the indices arc by arc (arc a holds rocks a, a + kArcs, ... in order), one part per
// arc that holds rocks.
void IndexByArc(engine::Mesh& mesh, const BeltShape& shape) {
    const auto rocks = static_cast<std::uint32_t>(mesh.positions.size() / kCorners.size());
    const auto faces = static_cast<std::uint32_t>(kFaces.size());
    mesh.indices.resize(static_cast<size_t>(rocks) * faces);
    mesh.parts.clear();
    std::uint32_t* out = mesh.indices.data();
    for (std::uint32_t arc = 0; arc < kArcs && arc < rocks; ++arc) {
        engine::MeshPart part = ArcSphere(shape, static_cast<int>(arc));
        part.firstIndex = static_cast<std::uint32_t>(out - mesh.indices.data());
        for (std::uint32_t rock = arc; rock < rocks; rock += kArcs) {
            const auto base = static_cast<std::uint32_t>(rock * kCorners.size());
            for (const std::uint32_t i : kFaces) *out++ = base + i;
        }
        part.indexCount = static_cast<std::uint32_t>(out - mesh.indices.data()) - part.firstIndex;
        mesh.parts.push_back(part);
    }
}

}  // namespace

void BuildAsteroidBelt(engine::Mesh& mesh, const BeltShape& shape, int count) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.parts.clear();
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
    }
    for (int i = held; i < count; ++i) AddRock(mesh, shape, i);
    IndexByArc(mesh, shape);
    ++mesh.version;
}

}  // namespace assets
