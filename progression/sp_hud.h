#pragma once
// The single-planet HUD, the object "Canvas" with its SPCanvasController, on the 1080 x 1920
// portrait reference, from the main HUD's pieces: the level and diamonds along the top edge, the
// planet's name with its rename button, the balance with the production under it and the bonus
// bar clear below it, the boost and auto-tap down the left, the wheel and the satellites down the
// right, the auto-tap marker over the planet, and the bottom panel with the purchase sizes and
// the four part rows. The HUD adds the next-galaxy button above that panel as it starts.
namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildSinglePlanetHud(engine::World& world);
