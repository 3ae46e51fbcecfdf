#pragma once
// The authored screens of galaxy progression, built in code: the galaxy map view template
// "Views/Home/GalaxyView" with its galaxy cells, the stand-alone button "Views/Main/NextGalaxyBtn",
// and the content of the planet list's next-galaxy entry.
namespace engine {
class GameObject;
class Resources;
}  // namespace engine

void RegisterProgressionTemplates(engine::Resources& resources);
// Fills the planet list's empty next-galaxy slot with its entry.
void BuildNextGalaxyEntry(engine::GameObject& slot);
