#include "assets/tile_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/gtc/constants.hpp>

namespace assets {
namespace {

using engine::quat;
using engine::vec3;

// Tiles are larger than their share of the shell so that neighbours overlap and no gap shows;
// their raised centres decide which one is seen where they overlap.
constexpr float kShellOverlap = 1.45f;
// A partial layer (clouds) keeps its tiles apart, so what shows through stays visible.
constexpr float kPartialOverlap = 1.0f;
// Ring tiles do not overlap (they are flat and would flicker); a thin gap shows the mosaic.
constexpr float kRingFill = 0.94f;

quat Frame(vec3 x, vec3 y, vec3 z) { return glm::quat_cast(glm::mat3(x, y, z)); }

// +z along the normal, +x along the latitude (any tangent at the poles).
quat OutwardFrame(vec3 normal) {
    vec3 east = glm::cross(vec3(0.0f, 1.0f, 0.0f), normal);
    if (glm::dot(east, east) < 1e-8f) east = vec3(1.0f, 0.0f, 0.0f);
    east = glm::normalize(east);
    return Frame(east, glm::cross(normal, east), normal);
}

vec3 FibonacciPoint(int i, int count) {
    const float golden = glm::pi<float>() * (3.0f - std::sqrt(5.0f));
    const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const float azimuth = golden * static_cast<float>(i);
    return {ring * std::cos(azimuth), y, ring * std::sin(azimuth)};
}

// The `count` candidates of highest weight, kept in spiral order.
std::vector<int> PickCovered(const std::vector<vec3>& candidates, int count, const CoverageWeight& weight, SeededRandom& random) {
    std::vector<float> score(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) score[i] = weight(candidates[i]) + 0.04f * random.Value();
    std::vector<int> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    std::nth_element(order.begin(), order.begin() + count, order.end(),
                     [&](int a, int b) { return score[static_cast<size_t>(a)] > score[static_cast<size_t>(b)]; });
    order.resize(static_cast<size_t>(count));
    std::sort(order.begin(), order.end());
    return order;
}

// Splits `count` tiles over `rows` rows in proportion to each row's circumference.
std::vector<int> RowCounts(int count, int rows, float inner, float width) {
    std::vector<float> radii(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) radii[static_cast<size_t>(r)] = inner + width * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
    const float total = std::accumulate(radii.begin(), radii.end(), 0.0f);
    std::vector<int> counts(radii.size());
    int placed = 0;
    for (size_t r = 0; r < radii.size(); ++r) {
        counts[r] = static_cast<int>(static_cast<float>(count) * radii[r] / total);
        placed += counts[r];
    }
    // What rounding left over goes to the outer rows, which have the most room.
    for (int extra = 0; placed < count; ++extra, ++placed) ++counts[static_cast<size_t>(rows - 1 - extra % rows)];
    return counts;
}

}  // namespace

TileLayout LayoutShell(const ShellParams& params, const CoverageWeight& weight, SeededRandom& random) {
    TileLayout layout;
    if (params.count <= 0) return layout;
    const float coverage = std::clamp(params.coverage, 0.05f, 1.0f);
    const int candidates = std::max(params.count, static_cast<int>(std::ceil(static_cast<float>(params.count) / coverage)));
    // A turn of the whole spiral per layer, so the layers do not all start at the same pole.
    const quat turn = random.Rotation();
    std::vector<vec3> points(static_cast<size_t>(candidates));
    for (int i = 0; i < candidates; ++i) points[static_cast<size_t>(i)] = turn * FibonacciPoint(i, candidates);
    std::vector<int> chosen(static_cast<size_t>(params.count));
    if (candidates > params.count) chosen = PickCovered(points, params.count, weight, random);
    else std::iota(chosen.begin(), chosen.end(), 0);

    const float area = 4.0f * glm::pi<float>() * params.radius * params.radius / static_cast<float>(candidates);
    layout.tileSize = (candidates > params.count ? kPartialOverlap : kShellOverlap) * std::sqrt(area);
    const float f = std::max(params.flattening, 0.1f);
    for (const int i : chosen) {
        const vec3 unit = points[static_cast<size_t>(i)];
        TilePlacement tile;
        tile.unit = unit;
        const float lift = 1.0f + params.jitter * random.Range(-1.0f, 1.0f);
        tile.position = vec3(unit.x, unit.y * f, unit.z) * params.radius * lift;
        tile.rotation = OutwardFrame(glm::normalize(vec3(unit.x, unit.y / f, unit.z)));
        tile.scale = vec3(params.stretch, 1.0f) * random.Range(0.94f, 1.06f);
        layout.tiles.push_back(tile);
    }
    return layout;
}

TileLayout LayoutRing(int count, float innerRadius, float outerRadius, SeededRandom& random) {
    TileLayout layout;
    if (count <= 0) return layout;
    const float width = std::max(outerRadius - innerRadius, 1e-3f);
    const float area = glm::pi<float>() * (outerRadius * outerRadius - innerRadius * innerRadius);
    // Rows about as wide as a tile is long, so the cells come out nearly square.
    const int rows = std::clamp(static_cast<int>(std::lround(width / std::sqrt(std::max(area, 1e-6f) / static_cast<float>(count)))), 1, count);
    const float rowWidth = width / static_cast<float>(rows);
    layout.tileSize = rowWidth;
    const std::vector<int> counts = RowCounts(count, rows, innerRadius, width);
    for (int r = 0; r < rows; ++r) {
        const int inRow = counts[static_cast<size_t>(r)];
        const float radius = innerRadius + rowWidth * (static_cast<float>(r) + 0.5f);
        const float start = random.Value();
        for (int j = 0; j < inRow; ++j) {
            const float angle = (static_cast<float>(j) + start) / static_cast<float>(inRow) * glm::two_pi<float>();
            const vec3 outward(std::cos(angle), 0.0f, std::sin(angle));
            TilePlacement tile;
            tile.unit = outward;
            tile.radial = (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
            tile.position = outward * radius;
            const vec3 along(-outward.z, 0.0f, outward.x);
            tile.rotation = Frame(along, glm::cross(vec3(0.0f, 1.0f, 0.0f), along), vec3(0.0f, 1.0f, 0.0f));
            const float arc = glm::two_pi<float>() * radius / static_cast<float>(inRow);
            tile.scale = vec3(kRingFill * arc / rowWidth, kRingFill, 1.0f);
            layout.tiles.push_back(tile);
        }
    }
    return layout;
}

}  // namespace assets
