/*
 * Turns short amount strings into a flat mesh of straight bars. Each character is looked up as
 * polylines on a small grid, each segment of a polyline becomes one quad, and the quads are
 * appended to the caller's mesh after its old vertices and indices are cleared. Layout stays in
 * grid units until the corners are written, where one factor scales it to the requested height.
 */
#include "assets/stroke_font.h"

#include <initializer_list>
#include <vector>

namespace assets {
namespace {

using engine::vec2;
using engine::vec3;

// Glyphs on a grid 2 wide and 4 tall, as polylines.
using Polyline = std::vector<vec2>;

// Each inner list is one pen stroke, with y upwards from the baseline. A character without a case,
// such as the blank or a lowercase letter, yields no strokes but still takes up its advance in the
// text.
std::vector<Polyline> StrokesOf(char c) {
    switch (c) {
        case '0': return {{{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 0}}};
        case '1': return {{{1, 0}, {1, 4}, {0.3f, 3.3f}}};
        case '2': return {{{0, 4}, {2, 4}, {2, 2}, {0, 2}, {0, 0}, {2, 0}}};
        case '3': return {{{0, 4}, {2, 4}, {2, 0}, {0, 0}}, {{0, 2}, {2, 2}}};
        case '4': return {{{0, 4}, {0, 2}, {2, 2}}, {{2, 4}, {2, 0}}};
        case '5': return {{{2, 4}, {0, 4}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}};
        case '6': return {{{2, 4}, {0, 4}, {0, 0}, {2, 0}, {2, 2}, {0, 2}}};
        case '7': return {{{0, 4}, {2, 4}, {2, 0}}};
        case '8': return {{{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 0}}, {{0, 2}, {2, 2}}};
        case '9': return {{{2, 2}, {0, 2}, {0, 4}, {2, 4}, {2, 0}, {0, 0}}};
        case '.': return {{{0.8f, 0}, {1.2f, 0}}};
        case '+': return {{{0, 2}, {2, 2}}, {{1, 1}, {1, 3}}};
        case 'K': return {{{0, 0}, {0, 4}}, {{2, 4}, {0, 2}, {2, 0}}};
        case 'M': return {{{0, 0}, {0, 4}, {1, 2}, {2, 4}, {2, 0}}};
        case 'B': return {{{0, 0}, {0, 4}, {1.5f, 4}, {2, 3.5f}, {2, 2.5f}, {1.5f, 2}, {0, 2}},
                          {{1.5f, 2}, {2, 1.5f}, {2, 0.5f}, {1.5f, 0}, {0, 0}}};
        case 'C': return {{{2, 4}, {0, 4}, {0, 0}, {2, 0}}};
        case 'D': return {{{0, 0}, {0, 4}, {1.2f, 4}, {2, 3.2f}, {2, 0.8f}, {1.2f, 0}, {0, 0}}};
        case 'E': return {{{2, 4}, {0, 4}, {0, 0}, {2, 0}}, {{0, 2}, {1.5f, 2}}};
        case 'F': return {{{2, 4}, {0, 4}, {0, 0}}, {{0, 2}, {1.5f, 2}}};
        case 'G': return {{{2, 4}, {0, 4}, {0, 0}, {2, 0}, {2, 2}, {1, 2}}};
        case 'H': return {{{0, 0}, {0, 4}}, {{2, 0}, {2, 4}}, {{0, 2}, {2, 2}}};
        default: return {};
    }
}

constexpr float kAdvance = 3.0f;   // grid units from one glyph to the next
constexpr float kStroke = 0.55f;   // bar thickness in grid units

// One bar from a to b, its ends squared off half a stroke beyond the points.
void AddBar(engine::Mesh& mesh, vec2 a, vec2 b, float unit) {
    // Two equal points have no direction, so +x is used instead of dividing by zero. The
    // half-stroke extension makes bars that share a point overlap, which fills the outer corner of
    // a right-angled bend.
    vec2 along = b - a;
    const float length = glm::length(along);
    along = length > 0.0f ? along / length : vec2(1.0f, 0.0f);
    const vec2 across(-along.y, along.x);
    const float half = 0.5f * kStroke;
    const vec2 start = a - along * half, end = b + along * half;
    // Taken before the corners are added, so the indices point at this bar's own four vertices.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const vec2 corner : {start - across * half, end - across * half, end + across * half, start + across * half}) {
        mesh.positions.emplace_back(corner.x * unit, corner.y * unit, 0.0f);
        mesh.normals.emplace_back(0.0f, 0.0f, -1.0f);
    }
    // The corners run counter-clockwise seen from +z; swapping the last two indices of each
    // triangle makes them counter-clockwise from -z, matching the normal.
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

}  // namespace

void BuildStrokeText(engine::Mesh& mesh, std::string_view text, float height) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    const float unit = height / 4.0f;
    // The last glyph needs its 2 units but not the gap after it: five characters give 3 * 5 - 1 =
    // 14 units, so x starts at -7.
    const float width = text.empty() ? 0.0f : kAdvance * static_cast<float>(text.size()) - (kAdvance - 2.0f);
    const vec2 origin(-0.5f * width, -2.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        const vec2 offset = origin + vec2(kAdvance * static_cast<float>(i), 0.0f);
        for (const Polyline& line : StrokesOf(text[i])) {
            for (size_t p = 0; p + 1 < line.size(); ++p) AddBar(mesh, line[p] + offset, line[p + 1] + offset, unit);
        }
    }
    // Counts up on every call, even when the text is empty and the mesh ends up without bars.
    ++mesh.version;
}

}  // namespace assets
