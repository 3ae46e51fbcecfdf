/*
 * Turns a direction from a body's centre into a layer's colour or into its claim on a tile. The
 * constructor fixes the noise and the crater list from the seed; the const methods then only read
 * them, so any layer can be asked in any order. ColorAt settles the ice caps first and then hands
 * over to one pattern, which reshapes one or more noise samples. CoverageWeight reads the same
 * samples as the colours do, so partial layers gather where their pattern is strong.
 */
#include "assets/body_surface.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "assets/seeded_random.h"

namespace assets {
namespace {

using engine::vec3;

constexpr int kCraterCount = 18;
const vec3 kIce(0.92f, 0.95f, 0.98f);

// Fractal noise clusters about 0.5; this spreads its usual range over 0 to 1.
float Spread(float n, float width = 0.16f) { return glm::smoothstep(0.5f - width, 0.5f + width, n); }

// Takes unit vectors. Rounding can push their dot product just past 1, where acos gives NaN, hence
// the clamp.
float AngleBetween(vec3 a, vec3 b) { return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)); }

}  // namespace

BodySurface::BodySurface(std::uint32_t seed) : noise_(seed) {
    SeededRandom random(seed ^ 0xC4A7E125u);
    for (int i = 0; i < kCraterCount; ++i) craters_.emplace_back(random.UnitVector(), random.Range(0.1f, 0.32f));
}

// The offset moves the sample to another region of the same noise, giving a second, unrelated
// pattern without a second generator.
float BodySurface::Fractal(const LayerStyle& style, vec3 unit, float offset) const {
    return noise_.Fractal(unit * style.frequency + vec3(offset));
}

float BodySurface::CraterShade(vec3 unit) const {
    float shade = 1.0f;
    for (const engine::vec4& crater : craters_) {
        // Distance in crater radii: with w = 0.2, a point 0.1 radians away has d = 0.5 and is
        // shaded by mix(0.55, 0.8, 0.25), about 0.61. Overlapping craters multiply.
        const float d = AngleBetween(unit, vec3(crater)) / crater.w;
        if (d < 1.0f) shade *= glm::mix(0.55f, 0.8f, d * d);  // darker towards the floor's middle
        else if (d < 1.3f) shade *= 1.22f;                   // the thrown-up rim
    }
    return shade;
}

float BodySurface::CloudDensity(const LayerStyle& style, vec3 unit) const {
    // Stretched along the latitudes, as winds draw clouds out.
    return noise_.Fractal(vec3(unit.x, unit.y * 2.6f, unit.z) * style.frequency + vec3(41.0f));
}

float BodySurface::CoverageWeight(const LayerStyle& style, vec3 unit) const {
    if (style.pattern == Pattern::Clouds) return CloudDensity(style, unit);
    return Fractal(style, unit);
}

vec3 BodySurface::Mottled(const LayerStyle& style, vec3 unit) const {
    const float n = Fractal(style, unit);
    const vec3 base = glm::mix(style.a, style.b, Spread(n));
    return glm::mix(base, style.c, glm::smoothstep(0.62f, 0.72f, n));
}

vec3 BodySurface::Continents(const LayerStyle& style, vec3 unit) const {
    const float n = Fractal(style, unit);
    constexpr float kShore = 0.52f;
    if (n < kShore) {
        // Deeper water is darker; the shallows by the coast are lighter.
        return style.a * glm::mix(0.7f, 1.25f, glm::smoothstep(0.3f, kShore, n));
    }
    // A finer, shifted sample, so dryness does not simply follow the height n that draws the
    // coast.
    const float dryness = Spread(Fractal(style, unit * 2.3f, 7.0f), 0.2f);
    const vec3 land = glm::mix(style.b, style.c, dryness);
    return land * glm::mix(1.0f, 1.3f, glm::smoothstep(0.64f, 0.75f, n));
}

vec3 BodySurface::Bands(const LayerStyle& style, vec3 unit) const {
    // Dividing by the frequency keeps the waviness in proportion to the band width; the max stops
    // a tiny frequency from blowing it up.
    const float wobble = (Fractal(style, unit * 0.6f, 3.0f) - 0.5f) * 0.9f / std::max(style.frequency, 1.0f);
    const float wave = 0.5f + 0.5f * std::sin((unit.y + wobble) * style.frequency * glm::pi<float>());
    vec3 color = glm::mix(style.a, style.b, wave);
    // Accents come in clumps of several tiles (ovals, eddies), never as single specks.
    color = glm::mix(color, style.c, glm::smoothstep(0.63f, 0.71f, noise_.Fractal(unit * 2.2f + vec3(11.0f))));
    // spot.w is the spot's angular radius. Zero means no spot, and the test also keeps it out of
    // the division below.
    if (style.spot.w > 0.0f) {
        const float d = AngleBetween(unit, glm::normalize(vec3(style.spot))) / style.spot.w;
        color = glm::mix(color, style.spotColor, 1.0f - glm::smoothstep(0.6f, 1.0f, d));
    }
    return color;
}

vec3 BodySurface::RingBands(const LayerStyle& style, float radial) const {
    const float ripple = noise_.At(vec3(radial * 9.0f, 0.5f, 3.5f)) - 0.5f;
    const float wave = 0.5f + 0.5f * std::sin((radial * style.frequency + ripple) * glm::two_pi<float>());
    return glm::mix(style.a, style.b, wave);
}

vec3 BodySurface::ColorAt(const LayerStyle& style, vec3 unit, float radial) const {
    // Runs before the switch, so it overrides every pattern. The noise only frays the cap's edge;
    // a limit well above 1 gives no ice, as |y| of a unit vector never exceeds 1.
    if (std::abs(unit.y) > style.iceCap + 0.05f * (Fractal(style, unit, 5.0f) - 0.5f)) return kIce;
    switch (style.pattern) {
        case Pattern::Mottled:
            return Mottled(style, unit);
        case Pattern::Craters:
            return glm::mix(style.a, style.b, Spread(Fractal(style, unit))) * CraterShade(unit);
        case Pattern::Continents:
            return Continents(style, unit);
        case Pattern::Clouds:
            return glm::mix(style.b, style.a, Spread(CloudDensity(style, unit)));
        case Pattern::Bands:
            return Bands(style, unit);
        case Pattern::Granules:
            return glm::mix(glm::mix(style.a, style.b, Spread(Fractal(style, unit), 0.12f)), style.c,
                            glm::smoothstep(0.66f, 0.74f, Fractal(style, unit * 0.45f, 23.0f)));
        case Pattern::RingBands:
            return RingBands(style, radial);
    }
    return style.a;
}

}  // namespace assets
