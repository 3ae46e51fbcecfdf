#pragma once
// The game's icon: the atom symbol on the space background, drawn once with cairo for the
// window, the PNG sizes and the SVG of the desktop's icon theme.
#include <cstdint>
#include <filesystem>
#include <vector>

// `size` x `size` pixels, 0xAARRGGBB each, not premultiplied (what a window icon takes).
std::vector<std::uint32_t> GameIconPixels(int size);
// Each false when the file could not be written.
bool WriteGameIconPng(const std::filesystem::path& file, int size);
bool WriteGameIconSvg(const std::filesystem::path& file);
