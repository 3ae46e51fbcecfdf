#pragma once
// Where a label that points at a target goes on the screen. A target in front of the camera and
// on the screen is labelled where it is; one behind the camera or off the screen is pinned to
// the screen's edge on its own side, so the player can turn towards it.
#include "engine/scene/math.h"

namespace engine {
class Camera;
}

struct IndicatorPlacement {
    // The target's viewport point with anything behind or off the screen moved onto the edge
    // along the direction from the centre (behind the camera that direction is mirrored).
    static engine::vec2 EdgeViewport(engine::vec3 viewport);
    // Whether a viewport point, as projected, sits inside the labels' margins (5 % at the sides,
    // 10 % at the top and bottom); labels outside them are hidden. A body behind the camera that
    // projects inside them keeps its label, pinned to the edge.
    static bool InMargins(engine::vec3 viewport);
    // Whether the point is on the screen at all, in front of the camera.
    static bool OnScreen(engine::vec3 viewport);
    // The screen pixel of a target's label, kept `edgeBuffer` pixels clear of every edge.
    static engine::vec2 ScreenPoint(const engine::Camera& camera, engine::vec3 worldPosition, float edgeBuffer = 0.0f);
};
