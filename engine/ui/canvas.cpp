#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {

float Canvas::scaleFactor() const {
    const Screen& screen = world().screen();
    return std::min(static_cast<float>(screen.width()) / kReference.x, static_cast<float>(screen.height()) / kReference.y);
}

vec2 Canvas::size() const {
    const Screen& screen = world().screen();
    return vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height())) / scaleFactor();
}

}  // namespace engine
