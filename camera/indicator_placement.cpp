/*
 * Maps a world position to a label's pixel in three steps: projection to viewport coordinates, a
 * move onto the edge if the point is not visible, and scaling into the camera's pixel rectangle
 * with a final clamp.
 */
#include "camera/indicator_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"

using engine::vec2;
using engine::vec3;

vec2 IndicatorPlacement::EdgeViewport(vec3 viewport) {
    const bool behind = viewport.z < 0.0f;
    if (!behind && OnScreen(viewport)) return vec2(viewport);
    // Behind the camera the projection flips both axes; mirroring undoes that.
    vec2 fromCentre = vec2(viewport) - vec2(0.5f);
    if (behind) fromCentre = -fromCentre;
    const float reach = std::max(std::abs(fromCentre.x), std::abs(fromCentre.y));
    // Straight behind there is no side to prefer: the bottom edge.
    if (reach < 1e-6f) return {0.5f, 0.0f};
    // Scaling by the larger axis puts that axis exactly on the border and keeps the direction:
    // (1.5, 0.75) is (1, 0.25) from the centre and lands on (1, 0.625).
    return vec2(0.5f) + fromCentre * (0.5f / reach);
}

bool IndicatorPlacement::InMargins(vec3 viewport) {
    return viewport.x >= 0.05f && viewport.x <= 0.95f && viewport.y >= 0.1f && viewport.y <= 0.9f;
}

bool IndicatorPlacement::OnScreen(vec3 viewport) {
    return viewport.z >= 0.0f && viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

vec2 IndicatorPlacement::ScreenPoint(const engine::Camera& camera, vec3 worldPosition, float edgeBuffer) {
    const vec2 viewport = EdgeViewport(camera.WorldToViewportPoint(worldPosition));
    const engine::vec4 pixels = camera.pixelRect();
    const vec2 point(pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w);
    const vec2 low(pixels.x + edgeBuffer, pixels.y + edgeBuffer);
    // Raising the upper bound to the lower one keeps the clamp's range valid when the buffers
    // exceed the view: at width 100 and buffer 60, both bounds become 60.
    const vec2 high = glm::max(low, vec2(pixels.x + pixels.z - edgeBuffer, pixels.y + pixels.w - edgeBuffer));
    return glm::clamp(point, low, high);
}
