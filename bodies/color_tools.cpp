/*
 * Converts colours to and from hexadecimal text, the readers taking one pair of digits per channel
 * so that a bad pair spoils only its own channel.
 */
#include "bodies/color_tools.h"

#include <charconv>

#include <fmt/format.h>

namespace {

// The two digits at `at`, or 0 where the text is too short or not hexadecimal.
std::uint8_t Channel(std::string_view hex, size_t at) {
    if (hex.size() < at + 2) return 0;
    unsigned value = 0;
    const char* first = hex.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // A lone valid digit fails too: "7G" stops after one character and gives 0, not 7.
    if (error != std::errc() || end != first + 2) return 0;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

engine::vec4 Color32::ToVec4() const { return engine::vec4(r, g, b, a) / 255.0f; }

std::string ColorTools::ColorToHex(Color32 color) { return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b); }

Color32 ColorTools::HexToColor(std::string_view hex) { return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), 255}; }

Color32 ColorTools::HexToRGBAColor(std::string_view hex) {
    // Six digits leave no pair for the opacity, so "FFF100" comes out fully transparent here.
    return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), Channel(hex, 6)};
}
