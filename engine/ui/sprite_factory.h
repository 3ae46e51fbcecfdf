#pragma once
// UI sprites made by code, by resource path:
//   "UI/Square"              plain rectangle
//   "UI/RoundedRect"         24 px corners; "UI/RoundedRect/<px>" any radius
//   "UI/Pill"                rounded ends (radius = half the short side)
//   "UI/Circle", "UI/Ring"   disc and ring (ring 12 % of the radius thick)
//   "UI/Gradient"            white at the top fading to clear at the bottom
//   "UI/Glow"                soft radial glow
//   "UI/Shine"               eight soft rays from the centre, for a turning shine
//   "UI/FocusRing"           the focus ring: a 4 px rounded outline with a 10 px glow outside
//   "UI/Icons/<name>"        Atom, Diamond, Lock, Hand, Star, Play
// Shapes are signed-distance fields: plain shapes are drawn by the renderer at any size,
// icons are rasterised once into white pixels (with shaded facets) tinted by the image colour.
#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"

namespace engine {

class Resources;

inline constexpr int kIconPixels = 256;

// Registers the factory for the "UI/" prefix.
void RegisterSpriteFactory(Resources& resources);
// The sprite for a path, or null for a path it does not know.
std::shared_ptr<Sprite> MakeUiSprite(std::string_view path);
// Starts making every icon in the background (Resources::Preload): about 4 ms each, which the
// first frame of a HUD would pay otherwise.
void PreloadIcons(Resources& resources);

}  // namespace engine
