#pragma once
// A clip to play onto an image. The game's clips are made by code: a painter draws the picture
// of any frame on request, so a clip costs nothing until it plays. A clip without a painter
// would need a platform decoder, which none of ours has.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/resources/resources.h"

namespace engine {

class VideoClip : public Asset {
public:
    // Fills `rgba` (width x height RGBA8, rows top first, already sized) with frame `frame`.
    using Painter = std::function<void(int frame, std::vector<std::uint8_t>& rgba)>;

    int width = 0;
    int height = 0;
    double frameRate = 15.0;
    int frameCount = 0;
    int audioTrackCount = 0;
    Painter paint;

    bool HasFrames() const { return width > 0 && height > 0 && frameRate > 0.0 && frameCount > 0; }
    bool Paintable() const { return HasFrames() && static_cast<bool>(paint); }
    double length() const { return HasFrames() ? static_cast<double>(frameCount) / frameRate : 0.0; }
};

}  // namespace engine
