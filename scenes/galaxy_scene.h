#pragma once
// "MyGalaxy": the galaxy map. The camera comes in to the galaxy model of the current galaxy,
// the canvas runs the view stack (the map view is its root), and "MainContainer" holds the
// controller that enters a galaxy.
namespace engine {
class World;
}

void BuildGalaxyScene(engine::World& world);
