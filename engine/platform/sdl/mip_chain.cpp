/*
 * Shrinks an RGBA8 picture by one mipmap level with a box filter, working on each channel
 * separately.
 */
#include "engine/platform/sdl/mip_chain.h"

#include <algorithm>
#include <cstddef>

namespace engine {

RgbaLevel HalveRgba(int width, int height, const std::uint8_t* rgba) {
    RgbaLevel level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgba.resize(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<unsigned>(rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                                          static_cast<size_t>(channel)]);
    };
    for (int y = 0; y < level.height; ++y) {
        // Clamping matters for a side of one pixel, where both samples become row 0. A height of 5
        // gives 2 rows, read from rows 0 to 3.
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < level.width; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                // Adding 2 before dividing by 4 rounds to nearest: 10, 11, 11, 11 sum to 43, and
                // 45 / 4 gives 11.
                const unsigned sum = at(x0, y0, channel) + at(x1, y0, channel) + at(x0, y1, channel) + at(x1, y1, channel);
                level.rgba[(static_cast<size_t>(y) * static_cast<size_t>(level.width) + static_cast<size_t>(x)) * 4 +
                           static_cast<size_t>(channel)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return level;
}

}  // namespace engine
