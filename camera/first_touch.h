#pragma once
// The first finger on the screen, as every touch component of the 3D view reads it.
// Positions are screen pixels as (x, y, 0).
#include "engine/input/input.h"
#include "engine/scene/math.h"

namespace engine {
class World;
}

namespace first_touch {

// The first touch, or null with no finger on the screen.
const engine::Touch* Get(engine::World& world);
// A finger is down and the first one is not over a user-interface element.
bool IsValid(engine::World& world);
bool IsBegan(const engine::Touch& touch);
bool IsMove(const engine::Touch& touch);
// Ended or cancelled.
bool IsEnd(const engine::Touch& touch);

inline engine::vec3 ToPoint(engine::vec2 screen) { return {screen.x, screen.y, 0.0f}; }
// The delta scaled to length 1; zero for a delta of 0.00001 pixels or less.
engine::vec3 Direction(engine::vec2 delta);

}  // namespace first_touch
