#pragma once
// A polyline drawn as a flat ribbon facing the camera (orbit lines, trails). Widths are
// world units; colour runs from start to end along the line.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_component.h"
#include "engine/scene/math.h"

namespace engine {

class LineRenderer : public RenderComponent {
public:
    LineRenderer() : RenderComponent(RenderKind::Line) {}

    std::vector<vec3> positions;
    bool loop = false;          // joins the last point to the first
    bool useWorldSpace = true;  // otherwise the points follow the object's transform
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    vec4 startColor{1.0f};
    vec4 endColor{1.0f};
    std::shared_ptr<Material> material;  // none: unlit, blended by the colours' alpha

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositions(std::vector<vec3> points) { positions = std::move(points); }
    void SetPosition(int index, vec3 point);
    // The points in world space, with the first repeated at the end for a loop.
    std::vector<vec3> WorldPoints() const;
};

}  // namespace engine
