#pragma once
// "MyLoading": the big-bang opening of the very first run. The camera looks at the
// star-forming cloud from far out, the story lines and the atom count sit on the canvas, and
// the opening's controller on "MainContainer" runs it all.
namespace engine {
class World;
}

void BuildOpeningScene(engine::World& world);
