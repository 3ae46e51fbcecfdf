#pragma once
// The first scene of the build: the splash logo that routes to the map or the game.
namespace engine {
class World;
}

void BuildLogoScene(engine::World& world);
