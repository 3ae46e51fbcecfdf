#pragma once
// What a body looks like, layer by layer: the shape each layer's tiles make (a spherical shell
// or a flat ring in the equatorial plane), where they sit, and how they are coloured.
// Galaxy 1 is our solar system, drawn by hand; the other galaxies are varied by seed.
//
// Scale: the glow is 1.5 units across at scale 1, so a planet's glow at the end of its glow
// stage (scale 8) spans about the finished planet, and a star's (scale 16) the star.
// Outer radii: planets 2.5 to 7.7 units (Saturn's rings reach about 13), single stars 8 to
// 10, the double star's two 7 and the triple star's three 6 (they sit 10.8 and 10 units from
// the centre). Layer 1 sits at 0.62 of the radius; the shells step out evenly to 1.
#include <cstdint>
#include <vector>

#include "assets/body_model_path.h"
#include "engine/render/material.h"
#include "engine/scene/math.h"

namespace assets {

enum class LayerShape { Shell, Ring };

enum class Pattern {
    Mottled,     // a, b mixed by noise, c in the highest spots
    Craters,     // greys with darker crater floors and lighter rims
    Continents,  // ocean a, land b to c, ice near the poles
    Clouds,      // white patches (with coverage < 1 the tiles only sit where clouds are)
    Bands,       // latitude bands a, b with c accents; an optional storm spot
    Granules,    // a star's boiling surface: a, b, with c spots
    RingBands,   // concentric ring bands, across the ring's width
};

struct LayerStyle {
    LayerShape shape = LayerShape::Shell;
    Pattern pattern = Pattern::Mottled;
    engine::vec3 a{0.5f}, b{0.5f}, c{0.5f};
    float frequency = 2.0f;  // noise features per unit of direction; Bands: half the band count
    float radius = 1.0f;     // shell radius, or a ring's inner radius
    float outerRadius = 0.0f;
    float coverage = 1.0f;   // share of the shell the tiles cover
    float iceCap = 2.0f;     // |latitude| (unit y) above which the surface is ice; 2: none
    engine::vec4 spot{0.0f}; // storm: direction xyz and angular radius w (0: none)
    engine::vec3 spotColor{0.0f};
};

struct BodyLook {
    engine::Shading shading = engine::Shading::Lit;
    float radius = 4.0f;        // outer shell
    float flattening = 1.0f;    // y scale of the shells (gas giants bulge at the equator)
    float jitter = 0.012f;      // radial roughness of the tiles, as a share of the radius
    std::uint32_t seed = 0;     // one noise field per body, so layers agree on their features
    std::vector<LayerStyle> layers;  // layer k is layers[k - 1]
};

// The look of a body with `layerCount` layers.
BodyLook LookOf(const BodyPart& body, int layerCount);
// Radius of the body's outer shell (rings reach further), for framing and colliders.
float BodyRadius(const BodyPart& body);

}  // namespace assets
