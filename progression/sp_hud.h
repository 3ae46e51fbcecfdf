#pragma once
// The single-planet HUD, the object "Canvas" with its SPCanvasController, on the 1080 x 1920
// portrait reference: the level and diamonds along the top edge, the planet's name with its
// rename button, the balance with the production under it, the boost badge and the auto-tap
// marker over the planet, and the bottom panel with the purchase sizes and the four part rows.
namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildSinglePlanetHud(engine::World& world);
