#include "engine/render/billboard.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace engine {

float Billboard::WorldSize() const {
    const vec3 scale = glm::abs(transform().lossyScale());
    return size * std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine
