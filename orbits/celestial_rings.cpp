/*
 * Builds a flat ring as a strip of separate quads and hands the finished mesh to the object's
 * renderer. Generate passes the current settings to GenerateRingMesh, which fills positions,
 * texture coordinates and indices and then has the normals summed from the triangles. Without a
 * mesh renderer on the object nothing is built.
 */
#include "orbits/celestial_rings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "orbits/kepler_error.h"

namespace CelestialMechanics {

namespace {

constexpr float kPi = 3.1415927f;

// Area-weighted face normals summed at each vertex.
void ComputeNormals(engine::Mesh& mesh) {
    mesh.normals.assign(mesh.positions.size(), engine::vec3(0.0f));
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty index list
    // from wrapping round.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i];
        const auto b = mesh.indices[i + 1];
        const auto c = mesh.indices[i + 2];
        // The cross product is twice the triangle's area long, which gives the weighting without
        // extra work.
        const engine::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        for (auto k : {a, b, c}) mesh.normals[k] += face;
    }
    for (engine::vec3& n : mesh.normals) {
        const float length = glm::length(n);
        // A vertex touched only by zero-area triangles, as when both radii are 0, would divide by
        // zero; it points up instead.
        n = length > 0.0f ? n / length : engine::vec3(0.0f, 1.0f, 0.0f);
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> CelestialRings::GenerateRingMesh(float ri, float ro, int32_t segments) {
    if (segments <= 0) {
        throw ArgumentOutOfRangeError("segments", "Number of segments cannot be less than or equal to 0");
    }
    auto mesh = std::make_shared<engine::Mesh>();
    const auto count = static_cast<size_t>(segments);
    // Neighbouring quads repeat their shared edge because v is 1 at the end of one and 0 at the
    // start of the next. Ten segments make 40 vertices and 60 indices.
    mesh->positions.resize(4 * count);
    mesh->uvs.resize(4 * count);
    mesh->indices.resize(6 * count);
    for (size_t i = 0; i < count; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float b = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const size_t k = 4 * i;
        mesh->positions[k] = {ro * std::cos(a), 0.0f, ro * std::sin(a)};
        mesh->positions[k + 1] = {ro * std::cos(b), 0.0f, ro * std::sin(b)};
        mesh->positions[k + 2] = {ri * std::cos(a), 0.0f, ri * std::sin(a)};
        mesh->positions[k + 3] = {ri * std::cos(b), 0.0f, ri * std::sin(b)};
        mesh->uvs[k] = {1.0f, 0.0f};
        mesh->uvs[k + 1] = {1.0f, 1.0f};
        mesh->uvs[k + 2] = {0.0f, 0.0f};
        mesh->uvs[k + 3] = {0.0f, 1.0f};
        const auto v = static_cast<std::uint32_t>(k);
        // This winding gives normals along +y while the outer radius is the larger; swapped radii
        // turn them to -y.
        const std::uint32_t triangles[6] = {v + 2, v + 1, v, v + 1, v + 2, v + 3};
        std::copy(std::begin(triangles), std::end(triangles), mesh->indices.begin() + static_cast<std::ptrdiff_t>(6 * i));
    }
    ComputeNormals(*mesh);
    return mesh;
}

void CelestialRings::Generate() {
    auto* holder = gameObject().GetComponent<engine::MeshRenderer>();
    if (!holder) return;
    // Built before the old mesh is let go, so a bad count leaves the ring as it was.
    try {
        // A throw skips the assignment, so the renderer never holds a half-built mesh.
        holder->mesh = GenerateRingMesh(innerRadius, outerRadius, segments);
    } catch (const KeplerError& error) {
        engine::Log::Error(fmt::format("{0}: ring kept: {1}", gameObject().name(), error.what()));
    }
}

void CelestialRings::OnValidate() {
    // The radii are not compared with each other, and the segment count is left for
    // GenerateRingMesh to check.
    innerRadius = std::max(innerRadius, 0.0f);
    outerRadius = std::max(outerRadius, 0.0f);
    Generate();
}

void CelestialRings::RestoreDefaults() {
    // Only the settings change here; the renderer keeps its mesh until Generate runs.
    innerRadius = 1.0f;
    outerRadius = 1.5f;
    segments = 10;
}

}  // namespace CelestialMechanics
