#pragma once
// "MyTrivia": a science tip and a progress bar while the galaxy map loads.
namespace engine {
class World;
}

void BuildTriviaScene(engine::World& world);
