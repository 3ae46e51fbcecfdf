/*
 * Sets the world's screen size, then installs the text layout and video playback that need no
 * fonts or pictures. No step here reports failure, so opening returns true.
 */
#include "engine/platform/headless/headless_backend.h"

#include <memory>

#include "engine/platform/headless/fixed_text_geometry.h"
#include "engine/platform/headless/headless_video_playback.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {

bool HeadlessBackend::Open(World& world) {
    world.screen().SetSize(width_, height_);
    world.SetTextGeometry(std::make_shared<const FixedTextGeometry>());
    world.SetVideoPlayback(std::make_shared<HeadlessVideoPlayback>());
    return true;
}

}  // namespace engine
