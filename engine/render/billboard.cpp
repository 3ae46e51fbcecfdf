/*
 * Creates child objects that carry a billboard, and works out a billboard's size in the world.
 */
#include "engine/render/billboard.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

float Billboard::WorldSize() const {
    // A mirrored axis counts by its magnitude: size 2 under a scale of (1, -3, 2) gives 6, not 4.
    const vec3 scale = glm::abs(transform().lossyScale());
    return size * std::max({scale.x, scale.y, scale.z});
}

Billboard& AddBillboard(GameObject& parent, std::string name, float size, vec4 color, vec3 position) {
    GameObject& object = parent.world().CreateObject(std::move(name), &parent.transform());
    object.transform().SetLocalPosition(position);
    auto* billboard = object.AddComponent<Billboard>();
    billboard->size = size;
    billboard->color = color;
    return *billboard;
}

}  // namespace engine
