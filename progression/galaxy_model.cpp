/*
 * Switches the model to another galaxy by loading its star mesh and tinting core and halo from one
 * hue; asking for the galaxy already shown does nothing.
 */
#include "progression/galaxy_model.h"

#include <fmt/format.h>

#include "assets/galaxy_art.h"
#include "engine/scene/world.h"

void GalaxyModel::Show(int galaxyIndex) {
    if (galaxyIndex == galaxy) return;
    galaxy = galaxyIndex;
    if (stars) stars->mesh = world().resources().Load<engine::Mesh>(fmt::format("Models/Galaxy/{0}", galaxyIndex));
    const engine::vec3 hue = assets::GalaxyHue(galaxyIndex);
    if (core) core->color = engine::vec4(glm::mix(hue, engine::vec3(1.0f), 0.7f), 1.0f);
    if (halo) halo->color = engine::vec4(hue, 0.35f);
}
