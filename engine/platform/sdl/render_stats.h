#pragma once
// What the last frame drew.
#include <cstdint>

namespace engine {

struct RenderStats {
    std::uint64_t triangles = 0;
    int drawCalls = 0;
    int instances = 0;  // mesh instances drawn
    int culled = 0;     // mesh instances skipped: off screen or parked at zero scale
};

}  // namespace engine
