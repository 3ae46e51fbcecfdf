#include "engine/platform/headless/headless_backend.h"

#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {

bool HeadlessBackend::Open(World& world) {
    world.screen().SetSize(width_, height_);
    return true;
}

}  // namespace engine
