#pragma once
// Colours as hexadecimal text, as the screens and the effects write them ("FFF100").
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/math.h"

// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color32&) const = default;
    // The same colour with channels from 0 to 1, for materials and tints.
    engine::vec4 ToVec4() const;
};

class ColorTools {
public:
    // Six upper-case digits RRGGBB (opacity left out).
    static std::string ColorToHex(Color32 color);
    // Six digits RRGGBB, fully opaque. Digits that are not hexadecimal read as 0.
    static Color32 HexToColor(std::string_view hex);
    // Eight digits RRGGBBAA.
    static Color32 HexToRGBAColor(std::string_view hex);
};
