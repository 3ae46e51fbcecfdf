/*
 * Changes single points of a line and builds the list of world-space points, closed for a loop.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, vec3 point) {
    // An index out of range is ignored; the line never grows here.
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = point;
}

std::vector<vec3> LineRenderer::WorldPoints() const {
    std::vector<vec3> points;
    points.reserve(positions.size() + 1);
    if (useWorldSpace) {
        points = positions;
    } else {
        const mat4& toWorld = transform().localToWorldMatrix();
        for (const vec3& p : positions) points.push_back(vec3(toWorld * vec4(p, 1.0f)));
    }
    // Three points become four. With two, closing would only retrace the same segment.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

}  // namespace engine
