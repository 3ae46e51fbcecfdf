#pragma once
// The next smaller level of an RGBA8 picture (each texel the rounded mean of the 2 x 2 block
// at twice its place; a side of one pixel repeats it, the last of an odd side is left out),
// so sprite textures get their
// mipmaps on the CPU: a software driver's glGenerateMipmap compiles and runs a blit per level
// and texture format, which made the first HUD frame of the game take 180 ms.
#include <cstdint>
#include <vector>

namespace engine {

struct RgbaLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Half the size (never under 1 x 1) of a level of at least 1 x 1 whose rgba holds its pixels.
RgbaLevel HalveRgba(int width, int height, const std::uint8_t* rgba);

}  // namespace engine
