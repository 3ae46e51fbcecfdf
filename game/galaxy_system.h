#pragma once
// The authored content of a galaxy: its system object "Planets" (child i is the orbit object of
// body i with its orbit and its orbit line, and holds the body as its child 0, tagged "Planet"
// with a collider for taps) and its starfield background.
// Each system object also holds the satellite slots (`SateOrbitScript`), one per satellite, in
// its planet's orbit object.
// Galaxy 1's are part of the game scene; those of galaxies 2 to 6 are templates.
namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

// Drawn only by the telescope's camera: the orbit lines, which would cut through the close-ups
// of the main view.
inline constexpr int kTelescopeLayer = 8;

// The system object of galaxy g: every orbit and body starts hidden; the scene assembly shows
// the unlocked ones.
engine::GameObject& BuildGalaxySystem(engine::World& world, int galaxy);
engine::GameObject& BuildGalaxyBackground(engine::World& world, int galaxy);
// Registers "Planets/Planets_{g}" and "Prefabs/Background/Background_{g}" for galaxies 2 to 6.
void RegisterGalaxyTemplates(engine::Resources& resources);
