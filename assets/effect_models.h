#pragma once
// Effects the bodies carry, generated as prefabs:
//   "Prefabs/Effects/Glow"        the glowing cloud of a planet's glow stage: a soft halo of
//                                 additive billboards about 1.5 units across at scale 1
//   "Prefabs/Effects/StarGlow"    the same in a star's warm colours
//   "Prefabs/Effects/SunFire"     the flame about a complete star (`outFireEffect`), sized for
//                                 the galaxy-1 Sun; "Prefabs/Effects/SunFire_{g}" for the star
//                                 (one star of the double or triple) of galaxy g
// Particle sizes are in world units (particles do not follow their object's scale), hence one
// flame per star size.
#include <memory>
#include <string_view>

#include "engine/resources/resources.h"

namespace assets {

void RegisterEffectModels(engine::Resources& resources);

// The effect at a path, or null for a path that names none.
std::shared_ptr<engine::Prefab> MakeEffectModel(std::string_view path);

}  // namespace assets
