#pragma once
// Body icons by resource path, drawn as a disc in the body's own colours:
//   "Sprites/Planets{g}/{name}"  galaxies 1 and 5, by the body's object name ("Earth", "5_Planet3")
//   "Sprites/Planets{g}/{n}"     the other galaxies, by the body's 1-based position
#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"

namespace engine {
class Resources;
}

// Registers the factory for the "Sprites/Planets" prefix.
void RegisterPlanetIcons(engine::Resources& resources);
// The icon at a path, or null for a path that names no body.
std::shared_ptr<engine::Sprite> MakePlanetIcon(std::string_view path);
