#pragma once
// A picture for UI images. Sprites are made by code: either pixels, or a shape the renderer
// draws as a signed-distance field (crisp at any size).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/math.h"

namespace engine {

// FocusRing: a rounded outline `ringThickness` reference pixels wide with a soft glow outside
// it, inset `glow` pixels from the rect (the glow's room).
enum class SpriteShape { Pixels, Rectangle, RoundedRectangle, Circle, Ring, Custom, FocusRing };

class Sprite : public Asset {
public:
    SpriteShape shape = SpriteShape::Rectangle;
    float cornerRadius = 0.0f;   // reference pixels, rounded rectangles
    float ringThickness = 0.1f;  // fraction of the radius, rings
    float glow = 0.0f;           // reference pixels, the focus ring's glow
    // Vertical gradient multiplied into the image colour (top, bottom).
    vec4 gradientTop{1.0f};
    vec4 gradientBottom{1.0f};
    // Pixels, for SpriteShape::Pixels and Custom shapes drawn ahead of time (RGBA8, rows top first).
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string name;
};

}  // namespace engine
