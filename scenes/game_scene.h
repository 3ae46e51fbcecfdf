#pragma once
// "MyGame": the current galaxy's solar system with its production and scene assembly on
// "MainContainer". Galaxy 1's system object "Planets" and background "Background_1" are part
// of the scene; other galaxies replace them from their templates when the scene starts.
namespace engine {
class World;
}

void BuildGameScene(engine::World& world);
