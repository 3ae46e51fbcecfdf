#pragma once
// The game scene's HUD, the object "Canvas" with its MainCanvasController. Laid out on the
// 1080 x 1920 portrait reference by anchors: the level and diamonds along the top edge, the
// atom balance (the largest number) with the production under it, round buttons down both
// sides of the body in focus, and the bottom third for the planet list with its purchase
// sizes. Behind everything a full-screen tap area pays for taps on the view.
namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildMainHud(engine::World& world);
