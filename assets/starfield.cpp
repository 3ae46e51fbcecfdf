#include "assets/starfield.h"

#include <array>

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

}  // namespace

std::shared_ptr<engine::Mesh> MakeStarfield(int galaxy, int starCount, float radius) {
    auto mesh = std::make_shared<engine::Mesh>();
    SeededRandom random(PathSeed("Starfield_" + std::to_string(galaxy)));
    const engine::vec3 tint = TintOf(galaxy);
    mesh->positions.reserve(static_cast<size_t>(starCount) * 4);
    for (int i = 0; i < starCount; ++i) {
        const engine::vec3 direction = random.UnitVector();
        const engine::vec3 centre = direction * radius;
        // A quad facing the centre, a few thousandths of the radius across.
        const engine::vec3 helper = std::abs(direction.y) < 0.9f ? engine::vec3(0, 1, 0) : engine::vec3(1, 0, 0);
        const engine::vec3 right = glm::normalize(glm::cross(helper, direction));
        const engine::vec3 up = glm::cross(direction, right);
        const float size = radius * random.Range(0.0006f, 0.002f);
        const float warmth = random.Value();
        const float brightness = random.Range(0.35f, 1.0f);
        const engine::vec3 colour = glm::mix(engine::vec3(1.0f), tint, warmth) * brightness;
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        for (const engine::vec2 corner : {engine::vec2(-1, -1), engine::vec2(1, -1), engine::vec2(1, 1), engine::vec2(-1, 1)}) {
            mesh->positions.push_back(centre + (right * corner.x + up * corner.y) * size);
            mesh->normals.push_back(-direction);
            mesh->colors.emplace_back(colour, 1.0f);
        }
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + index);
    }
    return mesh;
}

}  // namespace assets
