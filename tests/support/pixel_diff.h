#pragma once
// Comparing frames read back from a window (RGBA rows bottom first, as OpenGL gives them).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/scene/math.h"

namespace test_support {

// Pixels within `half` of a screen point (y down) that differ between two frames of
// `width` x `height`.
inline int ChangedPixelsNear(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, engine::vec2 at,
                             int half, int width, int height) {
    int changed = 0;
    for (int y = std::max(0, static_cast<int>(at.y) - half); y < std::min(height, static_cast<int>(at.y) + half); ++y) {
        const auto row = static_cast<size_t>(height - 1 - y);
        for (int x = std::max(0, static_cast<int>(at.x) - half); x < std::min(width, static_cast<int>(at.x) + half); ++x) {
            const size_t i = (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            int difference = 0;
            for (size_t c = 0; c < 3; ++c) difference += std::abs(a[i + c] - b[i + c]);
            if (difference > 60) ++changed;
        }
    }
    return changed;
}

}  // namespace test_support
