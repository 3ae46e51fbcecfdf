#pragma once
// Triangle mesh data, made by code. Shared between renderers; the desktop backend uploads
// it once and draws every renderer that uses it in one instanced batch per material.
// Front faces wind so that (b - a) x (c - a) points along their outward normal.
#include <cstdint>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/math.h"

namespace engine {

// A run of a mesh's indices whose vertices lie inside one sphere (in the mesh's space), so a
// renderer can leave it out when the sphere is out of view: a wide mesh of many small things
// far apart, such as an asteroid belt, then costs only what is on screen.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    vec3 centre{0.0f};
    float radius = 0.0f;
    bool operator==(const MeshPart&) const = default;
};

class Mesh : public Asset {
public:
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec4> colors;  // optional per-vertex colour, multiplied with the material's
    std::vector<vec2> uvs;     // optional
    std::vector<std::uint32_t> indices;
    // Optional, in index order; without parts the mesh is drawn whole.
    std::vector<MeshPart> parts;

    size_t triangleCount() const { return indices.size() / 3; }
    // Radius of the sphere about the origin that holds every vertex (for culling).
    float BoundingRadius() const;
    // Bumps whenever the data changes, so uploads can be refreshed.
    std::uint32_t version = 0;
};

}  // namespace engine
