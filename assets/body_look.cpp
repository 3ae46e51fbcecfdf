/*
 * Builds the look of one body from its galaxy, index and part. LookOf seeds one generator from the
 * body's path stem and galaxy, picks an authored or a random look and draws the noise seed.
 * FitLayers then stretches or cuts the style list, which runs from the core outwards, to the layer
 * count and places each style. The random makers share the generator by reference, so the number
 * and order of their draws decide the result: a draw added or moved changes the seeded bodies.
 */
#include "assets/body_look.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "assets/seeded_random.h"

namespace assets {
namespace {

using engine::vec3;
using engine::vec4;

struct StarPalette {
    vec3 deep, mid, bright;
};

const StarPalette kYellowStar{{1.0f, 0.32f, 0.05f}, {1.0f, 0.55f, 0.12f}, {1.0f, 0.82f, 0.35f}};
const StarPalette kBlueStar{{0.42f, 0.58f, 1.0f}, {0.68f, 0.8f, 1.0f}, {0.92f, 0.96f, 1.0f}};
const StarPalette kOrangeStar{{1.0f, 0.22f, 0.04f}, {1.0f, 0.42f, 0.1f}, {1.0f, 0.68f, 0.32f}};
const StarPalette kRedStar{{0.8f, 0.1f, 0.04f}, {1.0f, 0.26f, 0.08f}, {1.0f, 0.5f, 0.26f}};
const StarPalette kWhiteStar{{0.95f, 0.75f, 0.55f}, {1.0f, 0.9f, 0.78f}, {1.0f, 0.98f, 0.94f}};

// Leaves the other fields at their defaults: a fully covering shell without ice cap or spot.
// FitLayers overwrites the default radius later.
LayerStyle Style(Pattern pattern, vec3 a, vec3 b, vec3 c, float frequency) {
    LayerStyle style;
    style.pattern = pattern;
    style.a = a;
    style.b = b;
    style.c = c;
    style.frequency = frequency;
    return style;
}

LayerStyle Ring(vec3 a, vec3 b, float frequency) {
    LayerStyle style = Style(Pattern::RingBands, a, b, b, frequency);
    style.shape = LayerShape::Ring;
    return style;
}

// A coverage below 1 also tells FitLayers that this layer is no solid shell, so it floats above
// the one below and takes no step of the spacing.
LayerStyle Clouds(float coverage) {
    LayerStyle style = Style(Pattern::Clouds, vec3(0.97f, 0.97f, 0.98f), vec3(0.82f, 0.84f, 0.88f), vec3(1.0f), 2.4f);
    style.coverage = coverage;
    return style;
}

// Turns a colour about the grey axis: a hue shift that keeps its brightness.
vec3 ShiftHue(vec3 color, float turns) {
    // Rodrigues' rotation about the diagonal (1, 1, 1), with 1 turn the full circle. Greys lie on
    // the axis and stay as they are; a third of a turn takes red (1, 0, 0) to green (0, 1, 0).
    const float angle = turns * glm::two_pi<float>();
    const vec3 axis = glm::normalize(vec3(1.0f));
    const vec3 turned = color * std::cos(angle) + glm::cross(axis, color) * std::sin(angle) +
                        axis * glm::dot(axis, color) * (1.0f - std::cos(angle));
    // The rotation keeps r + g + b but can leave the unit cube: half a turn takes pure red to
    // (-1/3, 2/3, 2/3), cut here to (0, 2/3, 2/3).
    return glm::clamp(turned, vec3(0.0f), vec3(1.0f));
}

void ShiftHues(BodyLook& look, float turns) {
    for (LayerStyle& style : look.layers) {
        for (vec3* color : {&style.a, &style.b, &style.c, &style.spotColor}) *color = ShiftHue(*color, turns);
    }
}

BodyLook Look(float radius, std::vector<LayerStyle> layers) {
    BodyLook look;
    look.radius = radius;
    look.layers = std::move(layers);
    return look;
}

BodyLook StarLook(const StarPalette& palette, float radius, int layerCount) {
    BodyLook look;
    look.shading = engine::Shading::Emissive;
    look.radius = radius;
    look.jitter = 0.02f;
    const int count = std::max(1, layerCount);
    // With three layers t runs 0, 0.5, 1 and the frequency 5, 6, 7. A single layer takes t = 1,
    // the brightest look, which also avoids dividing by zero.
    for (int k = 0; k < count; ++k) {
        // The core is deep and dark; every layer out burns brighter.
        const float t = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 1.0f;
        look.layers.push_back(Style(Pattern::Granules, glm::mix(palette.deep, palette.mid, t),
                                    glm::mix(palette.mid, palette.bright, t), palette.deep * 0.8f, 5.0f + 2.0f * t));
    }
    return look;
}

BodyLook Mercury() {
    return Look(2.8f, {Style(Pattern::Mottled, {0.33f, 0.31f, 0.3f}, {0.48f, 0.46f, 0.44f}, {0.55f, 0.53f, 0.5f}, 3.0f),
                       Style(Pattern::Craters, {0.42f, 0.41f, 0.4f}, {0.6f, 0.58f, 0.56f}, {0.3f, 0.3f, 0.3f}, 3.0f)});
}

BodyLook Venus() {
    return Look(4.0f, {Style(Pattern::Mottled, {0.55f, 0.42f, 0.28f}, {0.7f, 0.55f, 0.35f}, {0.8f, 0.66f, 0.45f}, 2.5f),
                       Style(Pattern::Bands, {0.93f, 0.86f, 0.62f}, {0.86f, 0.76f, 0.5f}, {0.98f, 0.94f, 0.8f}, 1.6f)});
}

BodyLook Earth() {
    LayerStyle land = Style(Pattern::Continents, {0.06f, 0.26f, 0.62f}, {0.18f, 0.48f, 0.18f}, {0.52f, 0.42f, 0.26f}, 1.6f);
    land.iceCap = 0.86f;
    // Land is listed twice so that the clouds come in only at layer 4; with three layers or fewer
    // the planet has none.
    return Look(4.3f, {Style(Pattern::Mottled, {0.04f, 0.15f, 0.45f}, {0.08f, 0.28f, 0.62f}, {0.12f, 0.35f, 0.7f}, 2.0f),
                       land, land, Clouds(0.32f)});
}

BodyLook Mars() {
    LayerStyle surface = Style(Pattern::Mottled, {0.8f, 0.36f, 0.18f}, {0.52f, 0.2f, 0.11f}, {0.9f, 0.55f, 0.35f}, 2.4f);
    // A copy, so that only layer 3 and those beyond it carry ice and layer 2 stays bare.
    LayerStyle outer = surface;
    outer.iceCap = 0.9f;
    return Look(3.3f, {Style(Pattern::Mottled, {0.5f, 0.22f, 0.12f}, {0.62f, 0.3f, 0.16f}, {0.7f, 0.36f, 0.2f}, 2.0f),
                       surface, outer});
}

BodyLook Jupiter(int layerCount) {
    LayerStyle bands = Style(Pattern::Bands, {0.92f, 0.84f, 0.7f}, {0.62f, 0.42f, 0.28f}, {0.97f, 0.93f, 0.85f}, 2.6f);
    LayerStyle storm = bands;
    storm.spot = vec4(0.8f, -0.36f, 0.46f, 0.22f);
    storm.spotColor = vec3(0.78f, 0.36f, 0.22f);
    // Five layers give four plain ones and the storm. At least one plain style is kept, so a count
    // of 0 cannot become a huge size_t; with one layer FitLayers takes just that plain style and
    // the spot is not drawn.
    BodyLook look = Look(7.0f, std::vector<LayerStyle>(static_cast<size_t>(std::max(1, layerCount - 1)), bands));
    look.layers.push_back(storm);  // the great red spot is on the outer layer only
    look.flattening = 0.93f;
    return look;
}

BodyLook Saturn() {
    const LayerStyle bands = Style(Pattern::Bands, {0.92f, 0.84f, 0.6f}, {0.8f, 0.68f, 0.45f}, {0.95f, 0.9f, 0.75f}, 2.4f);
    BodyLook look = Look(6.0f, {bands, bands, bands, Ring({0.72f, 0.66f, 0.55f}, {0.58f, 0.53f, 0.45f}, 3.0f),
                                Ring({0.93f, 0.87f, 0.72f}, {0.8f, 0.73f, 0.58f}, 4.0f),
                                Ring({0.7f, 0.66f, 0.6f}, {0.52f, 0.5f, 0.46f}, 3.0f)});
    look.flattening = 0.9f;
    return look;
}

BodyLook Uranus() {
    return Look(5.0f, {Style(Pattern::Bands, {0.42f, 0.72f, 0.8f}, {0.36f, 0.64f, 0.74f}, {0.5f, 0.8f, 0.86f}, 1.5f),
                       Style(Pattern::Bands, {0.6f, 0.86f, 0.9f}, {0.52f, 0.8f, 0.86f}, {0.7f, 0.92f, 0.95f}, 1.5f)});
}

BodyLook Neptune(int layerCount) {
    LayerStyle bands = Style(Pattern::Bands, {0.16f, 0.3f, 0.78f}, {0.22f, 0.4f, 0.88f}, {0.5f, 0.65f, 0.95f}, 2.0f);
    LayerStyle storm = bands;
    storm.spot = vec4(-0.5f, -0.3f, 0.8f, 0.2f);
    storm.spotColor = vec3(0.08f, 0.14f, 0.42f);
    BodyLook look = Look(4.8f, std::vector<LayerStyle>(static_cast<size_t>(std::max(1, layerCount - 1)), bands));
    look.layers.push_back(storm);
    return look;
}

BodyLook SolarSystemLook(int index, int layerCount) {
    switch (index) {
        case 0: return StarLook(kYellowStar, 9.0f, layerCount);
        case 1: return Mercury();
        case 2: return Venus();
        case 3: return Earth();
        case 4: return Mars();
        case 5: return Jupiter(layerCount);
        case 6: return Saturn();
        case 7: return Uranus();
        default: return Neptune(layerCount);
    }
}

// Stars of the multiple systems: each part has its own colour, so the pair or trio reads apart.
BodyLook MultipleStarLook(const BodyPart& body, int layerCount) {
    static const std::array<StarPalette, 2> pair = {kBlueStar, kOrangeStar};
    static const std::array<StarPalette, 3> trio = {kYellowStar, kRedStar, kBlueStar};
    // The clamp needs a partCount of at least 1; LookOf comes here only when it is above 1.
    const size_t part = static_cast<size_t>(std::clamp(body.part, 0, body.partCount - 1));
    if (body.partCount == 2) return StarLook(pair[part], 7.0f, layerCount);
    return StarLook(trio[std::min(part, trio.size() - 1)], 6.0f, layerCount);
}

BodyLook SeededStarLook(SeededRandom& random, int layerCount) {
    static const std::array<StarPalette, 4> palettes = {kWhiteStar, kBlueStar, kRedStar, kOrangeStar};
    const auto pick = static_cast<size_t>(random.Next() % palettes.size());
    return StarLook(palettes[pick], random.Range(8.5f, 9.5f), layerCount);
}

vec3 RandomColor(SeededRandom& random, vec3 base, float spread) {
    // Braces fix the order of the draws, so every compiler makes the same colour.
    const vec3 offset{random.Range(-spread, spread), random.Range(-spread, spread), random.Range(-spread, spread)};
    return glm::clamp(base + offset, vec3(0.0f), vec3(1.0f));
}

// A planet of another galaxy: one of a few kinds, its colours turned and its size chosen by seed.
BodyLook SeededPlanetLook(SeededRandom& random, int layerCount) {
    enum Kind { Rocky, Cratered, Oceanic, Gas, Ice, Lava, KindCount };
    const auto kind = static_cast<Kind>(random.Next() % KindCount);
    // The draws from here to the size are made for every kind, even Ice, whose shell uses none of
    // the drawn colours, so they keep fixed places in the sequence.
    const float frequency = random.Range(1.5f, 3.5f);
    const vec3 a = RandomColor(random, vec3(0.55f, 0.45f, 0.35f), 0.12f);
    const vec3 b = RandomColor(random, vec3(0.35f, 0.3f, 0.25f), 0.1f);
    const vec3 c = RandomColor(random, vec3(0.75f, 0.68f, 0.55f), 0.1f);
    // Drawn before any step that depends on layerCount, which lets BodyRadius ask for one layer
    // and get the same size.
    const float radius = random.Range(0.0f, 1.0f);  // where in its kind's size range
    BodyLook look;
    switch (kind) {
        case Rocky:
            look = Look(glm::mix(2.6f, 4.5f, radius), {Style(Pattern::Mottled, a, b, c, frequency)});
            look.jitter = glm::mix(0.01f, 0.03f, frequency / 3.5f);
            break;
        case Cratered:
            look = Look(glm::mix(2.6f, 4.0f, radius), {Style(Pattern::Craters, a * 0.8f, c * 0.9f, b, frequency)});
            break;
        case Oceanic: {
            LayerStyle land = Style(Pattern::Continents, RandomColor(random, vec3(0.1f, 0.3f, 0.6f), 0.12f), b, c, frequency * 0.7f);
            land.iceCap = random.Range(0.8f, 0.95f);
            std::vector<LayerStyle> layers = {Style(Pattern::Mottled, land.a * 0.7f, land.a, land.a, 2.0f), land};
            if (layerCount >= 3) {
                // With five layers this makes the inner mottled shell, three land shells and
                // clouds; with three the list already has the right length. Two layers or fewer
                // get no clouds.
                layers.resize(static_cast<size_t>(layerCount - 1), land);
                layers.push_back(Clouds(0.34f));
            }
            look = Look(glm::mix(3.5f, 4.8f, radius), std::move(layers));
            break;
        }
        case Gas:
            look = Look(glm::mix(5.5f, 7.5f, radius), {Style(Pattern::Bands, c, a, vec3(0.95f), 1.2f + 0.6f * frequency)});
            look.flattening = glm::mix(0.96f, 0.88f, radius);
            break;
        case Ice:
            look = Look(glm::mix(4.2f, 5.5f, radius),
                        {Style(Pattern::Bands, vec3(0.5f, 0.8f, 0.9f), vec3(0.4f, 0.66f, 0.85f), vec3(0.85f, 0.95f, 1.0f), 1.6f)});
            break;
        default:
            look = Look(glm::mix(2.8f, 4.2f, radius),
                        {Style(Pattern::Mottled, vec3(0.18f, 0.12f, 0.1f), vec3(0.32f, 0.18f, 0.12f), vec3(1.0f, 0.45f, 0.1f), frequency)});
            break;
    }
    ShiftHues(look, random.Range(-0.5f, 0.5f));
    // Some giants with enough layers wear their last one as a ring.
    if ((kind == Gas || kind == Ice) && layerCount >= 4 && random.Value() < 0.5f) {
        // Cutting or filling to layerCount - 1 puts the ring on the outermost layer: with four,
        // three shells and one ring. It is added after ShiftHues, so it keeps c and b as drawn.
        look.layers.resize(static_cast<size_t>(layerCount - 1), look.layers.back());
        look.layers.push_back(Ring(c, b, 2.0f + frequency));
    }
    return look;
}

// The second solar system (galaxy 5) is ours again, a little changed.
BodyLook VariedSolarSystemLook(const BodyPart& body, int layerCount, SeededRandom& random) {
    BodyLook look = SolarSystemLook(body.index, layerCount);
    ShiftHues(look, random.Range(-0.1f, 0.1f));
    look.radius *= random.Range(0.9f, 1.1f);
    return look;
}

// Layer k takes the k-th authored style (the last repeats), then every layer gets its place:
// shells from 0.62 of the radius out to the radius, clouds just above the shell below them,
// rings one outside the other from 1.3 radii.
void FitLayers(BodyLook& look, int layerCount) {
    std::vector<LayerStyle> fitted;
    // Needs at least one style, as size() - 1 would wrap on an empty list; every maker gives one
    // or more.
    for (int k = 0; k < layerCount; ++k) fitted.push_back(look.layers[std::min(static_cast<size_t>(k), look.layers.size() - 1)]);
    const auto isSolidShell = [](const LayerStyle& s) { return s.shape == LayerShape::Shell && s.coverage >= 1.0f; };
    const auto shells = static_cast<int>(std::count_if(fitted.begin(), fitted.end(), isSolidShell));
    int shell = 0;
    int ring = 0;
    float below = look.radius * 0.62f;
    for (LayerStyle& style : fitted) {
        if (style.shape == LayerShape::Ring) {
            // In body radii, the first ring spans 1.3 to 1.58 and the second 1.62 to 1.9, a gap of
            // 0.04. On Saturn (6 units) the third ends at 13.32.
            style.radius = look.radius * (1.3f + 0.32f * static_cast<float>(ring++));
            style.outerRadius = style.radius + 0.28f * look.radius;
        } else if (isSolidShell(style)) {
            // Earth with four layers has three solid shells, so t is 0, 0.5, 1 and the radii are
            // 2.666, 3.483 and 4.3; the clouds then sit at 4.3 * 1.045 = 4.49. A lone shell takes
            // the full radius instead of 0 / 0.
            const float t = shells > 1 ? static_cast<float>(shell++) / static_cast<float>(shells - 1) : 1.0f;
            style.radius = below = look.radius * glm::mix(0.62f, 1.0f, t);
        } else {
            style.radius = below * 1.045f;
        }
    }
    look.layers = std::move(fitted);
}

}  // namespace

BodyLook LookOf(const BodyPart& body, int layerCount) {
    // Single stars share one stem across galaxies, so the galaxy is mixed in to give each its own
    // sequence. The unsigned product may wrap, which is well defined.
    SeededRandom random(PathSeed(LayerStem(body)) ^ static_cast<std::uint32_t>(body.galaxy) * 0x9E3779B1u);
    BodyLook look;
    if (body.galaxy == 1) look = SolarSystemLook(body.index, layerCount);
    else if (body.galaxy == 5) look = VariedSolarSystemLook(body, layerCount, random);
    else if (body.partCount > 1) look = MultipleStarLook(body, layerCount);
    else if (body.isStar()) look = SeededStarLook(random, layerCount);
    else look = SeededPlanetLook(random, layerCount);
    // Set after the branches, since each of them replaces the whole look.
    look.seed = random.Next();
    FitLayers(look, std::max(1, layerCount));
    return look;
}

float BodyRadius(const BodyPart& body) { return LookOf(body, 1).radius; }

}  // namespace assets
