#pragma once
// Reads the frame just drawn (the back buffer, before the swap) as RGBA rows, top row first.
#include <cstdint>
#include <vector>

namespace engine {

std::vector<std::uint8_t> ReadBackBuffer(int width, int height);

}  // namespace engine
