/*
 * Hooks one shared catalogue of bodies into the resource system, under two path prefixes for each
 * galaxy it lists, then adds the effect models.
 */
#include "assets/register_body_models.h"

#include <fmt/format.h>

#include "assets/effect_models.h"

namespace assets {

void RegisterBodyModels(engine::Resources& resources, PieceTableLookup lookup) {
    // The factory shares ownership of the catalogue, which therefore outlives this call.
    const auto catalog = std::make_shared<const BodyModelCatalog>(lookup);
    const engine::Resources::Factory factory = [catalog](std::string_view path) -> std::shared_ptr<engine::Asset> {
        return catalog->Make(path);
    };
    for (const int galaxy : catalog->galaxies()) {
        resources.RegisterFactory(fmt::format("Prefabs/Planets_{}/Seperate/", galaxy), factory);
        resources.RegisterFactory(fmt::format("Prefabs/Planets_{}/Whole/", galaxy), factory);
    }
    RegisterEffectModels(resources);
}

}  // namespace assets
