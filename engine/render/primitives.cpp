/*
 * Fills a new Mesh with vertices first and then with triangles that refer to them by index,
 * keeping no state between calls. The sphere shares vertices between neighbouring triangles so
 * that it shades smoothly, while the cube and the bevelled tile repeat them for flat faces. Every
 * triangle with area runs counter-clockwise as seen from outside, or from +z for the tile, and a
 * change to the vertex order must keep that. The sphere and the tile also get texture coordinates;
 * the cube gets none.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace engine {

std::shared_ptr<Mesh> MakeSphere(float radius, int segments, int rings) {
    // Fewer would enclose no volume, and zero would divide by zero below.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto mesh = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * glm::pi<float>();
        // The last column repeats the first one's place with u at 1 instead of 0, so the texture
        // does not run backwards across the seam. Three segments and two rings thus give 4 * 3 =
        // 12 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float azimuth = u * glm::two_pi<float>();
            const vec3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            mesh->positions.push_back(normal * radius);
            mesh->normals.push_back(normal);
            mesh->uvs.emplace_back(u, 1.0f - v);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // With 3 segments a row is 4 long, so r = 1 and s = 2 give a = 6 and b = 10: triangles
            // 6, 7, 10 and 7, 11, 10. At each pole one triangle of the pair has no area.
            const std::uint32_t a = r * row + s;
            const std::uint32_t b = a + row;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> MakeTile(float width, float height, float bevel) {
    auto mesh = std::make_shared<Mesh>();
    const vec2 half(width * 0.5f, height * 0.5f);
    if (bevel <= 0.0f) {
        for (const vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
            mesh->positions.emplace_back(corner * half, 0.0f);
            mesh->normals.emplace_back(0.0f, 0.0f, 1.0f);
            mesh->uvs.push_back(corner * 0.5f + 0.5f);
        }
        mesh->indices = {0, 1, 2, 0, 2, 3};
        return mesh;
    }
    // The rise follows the shorter side: a 2 by 1 tile with bevel 0.15 peaks at 0.15.
    const vec3 apex(0.0f, 0.0f, bevel * std::min(width, height));
    const vec3 corners[4] = {{-half.x, -half.y, 0.0f}, {half.x, -half.y, 0.0f}, {half.x, half.y, 0.0f}, {-half.x, half.y, 0.0f}};
    // Each facet has its own vertices so it shades flat.
    for (int i = 0; i < 4; ++i) {
        const vec3 a = corners[i];
        const vec3 b = corners[(i + 1) % 4];
        const vec3 normal = glm::normalize(glm::cross(b - a, apex - a));
        for (const vec3& p : {a, b, apex}) {
            mesh->positions.push_back(p);
            mesh->normals.push_back(normal);
            mesh->uvs.emplace_back(p.x / width + 0.5f, p.y / height + 0.5f);
        }
        const auto base = static_cast<std::uint32_t>(i * 3);
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
    }
    return mesh;
}

std::shared_ptr<Mesh> MakeCube(float size) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            vec3 normal(0.0f);
            normal[axis] = sign;
            // Two edges across the face, ordered so that their cross product is the normal.
            vec3 u(0.0f);
            vec3 v(0.0f);
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            // For -x this makes u = z and v = y, and z cross y is -x; without the swap the face
            // would wind inwards.
            if (sign < 0.0f) std::swap(u, v);
            const auto base = static_cast<std::uint32_t>(mesh->positions.size());
            for (vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
                mesh->positions.push_back((normal + u * corner.x + v * corner.y) * h);
                mesh->normals.push_back(normal);
            }
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return mesh;
}

}  // namespace engine
