#pragma once
// Registers everything the game adds to the engine: scenes, templates and asset generators.
namespace engine {
class World;
}

void RegisterGame(engine::World& world);
