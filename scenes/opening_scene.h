#pragma once
// "MyLoading": the big-bang opening of the very first run. The camera looks at the
// star-forming cloud from far out, the story lines and the atom count sit on the canvas, and
// the opening's controller on "MainContainer" runs it all.
#include <functional>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class CamBigbangMove;

void BuildOpeningScene(engine::World& world);
// The same scene run by another form of the opening's controller, added by `addOpening` to
// "MainContainer" (the older forms: cam_bigbang_variants.h).
void BuildOpeningSceneWith(engine::World& world, const std::function<CamBigbangMove*(engine::GameObject&)>& addOpening);
