#pragma once
// "MyPlanet", the single-planet game: one planet in front of a fixed camera, its production
// and controller on "MainContainer", the touch control of the view and the mode's HUD.
namespace engine {
class World;
}

void BuildPlanetScene(engine::World& world);
