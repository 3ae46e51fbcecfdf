#include "assets/starfield.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "assets/seeded_random.h"

namespace assets {
namespace {

// Each galaxy leans to its own hue; most stars stay near white.
engine::vec3 TintOf(int galaxy) {
    static const std::array<engine::vec3, 6> tints{{{0.75f, 0.85f, 1.0f},
                                                    {1.0f, 0.8f, 0.7f},
                                                    {0.8f, 1.0f, 0.85f},
                                                    {0.95f, 0.75f, 1.0f},
                                                    {1.0f, 0.95f, 0.7f},
                                                    {0.7f, 0.9f, 1.0f}}};
    return tints[static_cast<size_t>((galaxy - 1 + 6) % 6)];
}

// The sky is cut into cells, each a part of the mesh, so only the cells in view are drawn: a
// cube face for the direction's largest axis and its sign, halved along each other axis.
constexpr int kCells = 24;

int CellOf(engine::vec3 direction) {
    const engine::vec3 size = glm::abs(direction);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    const int face = axis * 2 + (direction[axis] < 0.0f ? 1 : 0);
    const float u = direction[(axis + 1) % 3], v = direction[(axis + 2) % 3];
    return face * 4 + (u < 0.0f ? 2 : 0) + (v < 0.0f ? 1 : 0);
}

// Writes the indices cell by cell, one part per cell that holds stars, its sphere about the
// middle of the cell's corners.
void IndexByCell(engine::Mesh& mesh, const std::vector<int>& cells) {
    constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    mesh.indices.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        engine::MeshPart part;
        part.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
        engine::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
        for (size_t star = 0; star < cells.size(); ++star) {
            if (cells[star] != cell) continue;
            const auto base = static_cast<std::uint32_t>(star * 4);
            for (const std::uint32_t index : kQuad) mesh.indices.push_back(base + index);
            for (std::uint32_t corner = base; corner < base + 4; ++corner) {
                low = glm::min(low, mesh.positions[corner]);
                high = glm::max(high, mesh.positions[corner]);
            }
        }
        part.indexCount = static_cast<std::uint32_t>(mesh.indices.size()) - part.firstIndex;
        if (part.indexCount == 0) continue;
        part.centre = (low + high) * 0.5f;
        for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            part.radius = std::max(part.radius, glm::distance(mesh.positions[mesh.indices[i]], part.centre));
        }
        mesh.parts.push_back(part);
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeStarfield(int galaxy, int starCount, float radius) {
    auto mesh = std::make_shared<engine::Mesh>();
    SeededRandom random(PathSeed("Starfield_" + std::to_string(galaxy)));
    const engine::vec3 tint = TintOf(galaxy);
    mesh->positions.reserve(static_cast<size_t>(std::max(starCount, 0)) * 4);
    std::vector<int> cells;
    for (int i = 0; i < starCount; ++i) {
        const engine::vec3 direction = random.UnitVector();
        cells.push_back(CellOf(direction));
        const engine::vec3 centre = direction * radius;
        // A quad facing the centre, a few thousandths of the radius across.
        const engine::vec3 helper = std::abs(direction.y) < 0.9f ? engine::vec3(0, 1, 0) : engine::vec3(1, 0, 0);
        const engine::vec3 right = glm::normalize(glm::cross(helper, direction));
        const engine::vec3 up = glm::cross(direction, right);
        const float size = radius * random.Range(0.0006f, 0.002f);
        const float warmth = random.Value();
        const float brightness = random.Range(0.35f, 1.0f);
        const engine::vec3 colour = glm::mix(engine::vec3(1.0f), tint, warmth) * brightness;
        for (const engine::vec2 corner : {engine::vec2(-1, -1), engine::vec2(1, -1), engine::vec2(1, 1), engine::vec2(-1, 1)}) {
            mesh->positions.push_back(centre + (right * corner.x + up * corner.y) * size);
            mesh->normals.push_back(-direction);
            mesh->colors.emplace_back(colour, 1.0f);
        }
    }
    IndexByCell(*mesh, cells);
    return mesh;
}

}  // namespace assets
