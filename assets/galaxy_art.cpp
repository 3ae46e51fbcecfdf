/*
 * Scatters seeded stars over a spiral or elliptical disc and turns them into either a picture or a
 * mesh. GalaxyStars is the common source, and the two tables indexed by galaxy give it shape and
 * hue. The picture adds haze and star splats as unbounded light on a Canvas, then compresses that
 * to 8-bit colour with alpha; the model gives each star crossed quads. Direct callers get
 * out-of-range galaxies clamped to 1 to 6, whereas the resource factories reject them with null.
 */
#include "assets/galaxy_art.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "assets/seeded_random.h"

namespace assets {
namespace {

using engine::vec2;
using engine::vec3;

constexpr std::string_view kPicturePrefix = "Sprites/Galaxy/";
constexpr std::string_view kModelPrefix = "Models/Galaxy/";
constexpr int kPictureStars = 2600;
constexpr int kModelStars = 3600;
constexpr float kModelRadius = 3.2f;
// Additive stars pile up where the disc is seen edge on; each gives only part of its light.
constexpr float kModelStarLight = 0.3f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Arms and their winding for the spiral galaxies (galaxies 3 and 6 are elliptical).
struct Shape {
    int arms;
    float winding;  // radians of turn per e-fold of radius
    float tilt;     // how flat the disc looks in the picture (1 = face on)
    float turn;     // the picture's rotation, radians
};

Shape ShapeOf(int galaxy) {
    static const std::array<Shape, 6> shapes{{{2, 2.4f, 0.55f, 0.35f},
                                              {3, 2.0f, 0.62f, -0.5f},
                                              {0, 0.0f, 0.7f, 0.6f},
                                              {2, 3.0f, 0.5f, -0.2f},
                                              {4, 1.8f, 0.66f, 0.9f},
                                              {0, 0.0f, 0.58f, -0.7f}}};
    return shapes[static_cast<size_t>(std::clamp(galaxy, 1, 6) - 1)];
}

// Four uniforms sum to a mean of 2 with a deviation of about 0.577, so the factor 1.732 brings the
// deviation to 1. The result never leaves about -3.46 to 3.46.
float Gaussian(SeededRandom& random) {
    // Sum of uniforms: portable and close enough to a bell for scattering stars.
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) sum += random.Value();
    return (sum - 2.0f) * 1.732f;
}

// Needs at least one arm, as the arm count is a divisor here; GalaxyStars sends armless shapes to
// EllipticalPlace.
vec2 SpiralPlace(SeededRandom& random, const Shape& shape) {
    const float r = 0.06f + 0.92f * std::pow(random.Value(), 0.75f);
    // The remainder catches a product that reaches shape.arms itself, which would name an arm that
    // does not exist.
    const int arm = static_cast<int>(random.Value() * static_cast<float>(shape.arms)) % shape.arms;
    // A logarithmic spiral that starts at r = 0.06, where the log is 0. With winding 2.4, the rim
    // at 0.98 is turned by 2.4 * ln(16.3), about 6.7 radians, or just over one turn. The angular
    // scatter widens outwards, so arms loosen towards the rim.
    const float angle = kTwoPi * static_cast<float>(arm) / static_cast<float>(shape.arms) +
                        shape.winding * std::log(r / 0.06f) + Gaussian(random) * (0.12f + 0.25f * r);
    const float spread = 0.03f + 0.05f * r;
    return {r * std::cos(angle) + Gaussian(random) * spread, r * std::sin(angle) + Gaussian(random) * spread};
}

vec2 EllipticalPlace(SeededRandom& random) {
    // Most stars fall near the centre; the cap holds the rare far ones, up to about 1.1, at the
    // rim.
    const float r = std::min(std::abs(Gaussian(random)) * 0.32f, 1.0f);
    const float angle = random.Value() * kTwoPi;
    return {r * std::cos(angle), r * std::sin(angle) * 0.75f};
}

// Row-by-row light, starting at zero. Sums may pass 1, and MakeGalaxyPicture compresses them at
// the end, so the order of painting does not matter.
struct Canvas {
    std::vector<vec3> light = std::vector<vec3>(static_cast<size_t>(kGalaxyPicturePixels * kGalaxyPicturePixels));

    void Splat(vec2 centre, float radius, vec3 color) {
        // Only a box around the star is visited, clipped to the picture so that stars by the edge
        // never index outside the array.
        const int x0 = std::max(0, static_cast<int>(centre.x - radius - 1.0f));
        const int x1 = std::min(kGalaxyPicturePixels - 1, static_cast<int>(centre.x + radius + 1.0f));
        const int y0 = std::max(0, static_cast<int>(centre.y - radius - 1.0f));
        const int y1 = std::min(kGalaxyPicturePixels - 1, static_cast<int>(centre.y + radius + 1.0f));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const vec2 d = vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
                const float fall = std::exp(-glm::dot(d, d) / (radius * radius));
                light[static_cast<size_t>(y * kGalaxyPicturePixels + x)] += color * fall;
            }
        }
    }
};

// Disc coordinates (radius 1 at the rim) to picture pixels: turned, flattened by the tilt.
vec2 ToPixels(vec2 disc, const Shape& shape) {
    const float c = std::cos(shape.turn);
    const float s = std::sin(shape.turn);
    // Flattening comes before turning, so the squashed axis turns with the picture. PaintHaze
    // undoes these steps and must change along with them.
    const vec2 flat(disc.x, disc.y * shape.tilt);
    const vec2 turned(flat.x * c - flat.y * s, flat.x * s + flat.y * c);
    const float half = static_cast<float>(kGalaxyPicturePixels) * 0.5f;
    // y is subtracted because pixel rows run downwards. The 0.94 leaves a margin: with no turn,
    // disc point (1, 0) lands at x = 128 + 120.3 = 248.3.
    return {half + turned.x * half * 0.94f, half - turned.y * half * 0.94f};
}

// The soft light of the core and the disc, around the stars.
void PaintHaze(Canvas& canvas, int galaxy, const Shape& shape) {
    const vec3 hue = GalaxyHue(galaxy);
    const float half = static_cast<float>(kGalaxyPicturePixels) * 0.5f * 0.94f;
    const vec2 centre = ToPixels(vec2(0.0f), shape);
    for (int y = 0; y < kGalaxyPicturePixels; ++y) {
        for (int x = 0; x < kGalaxyPicturePixels; ++x) {
            const vec2 p = (vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre) / half;
            const float c = std::cos(-shape.turn);
            const float s = std::sin(-shape.turn);
            // The inverse of ToPixels: flip y, turn back, then undo the tilt. r is then the
            // pixel's radius in the disc, so the haze lies in the same ellipse as the stars.
            const vec2 q(p.x * c + p.y * s, (p.x * s - p.y * c) / shape.tilt);
            const float r = glm::length(q);
            // Two Gaussians form a sharp core inside a wider glow, and the slower exponential
            // below carries the disc's hue outwards. At r = 0 they give 2.7 and 0.35, so the
            // centre is nearly white.
            const float core = std::exp(-r * r / 0.012f) * 2.2f + std::exp(-r * r / 0.05f) * 0.5f;
            const float disc = std::exp(-r / (IsEllipticalGalaxy(galaxy) ? 0.22f : 0.3f)) * 0.35f;
            canvas.light[static_cast<size_t>(y * kGalaxyPicturePixels + x)] +=
                glm::mix(hue, vec3(1.0f), 0.65f) * core + hue * disc;
        }
    }
}

// The path must begin with the prefix, as the factories' paths do. Returns 0 unless the rest is
// wholly a number from 1 to 6.
int GalaxyOf(std::string_view path, std::string_view prefix) {
    const std::string_view rest = path.substr(prefix.size());
    int galaxy = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), galaxy);
    if (error != std::errc{} || end != rest.data() + rest.size() || galaxy < 1 || galaxy > 6) return 0;
    return galaxy;
}

void AddStarQuads(engine::Mesh& mesh, vec3 centre, float size, vec3 color) {
    // Three crossed quads, so a star reads as a point from every side of the disc.
    static const std::array<std::array<vec3, 2>, 3> planes{{{vec3(1, 0, 0), vec3(0, 1, 0)},
                                                            {vec3(0, 0, 1), vec3(0, 1, 0)},
                                                            {vec3(1, 0, 0), vec3(0, 0, 1)}}};
    for (const auto& [right, up] : planes) {
        // Each quad gets its own four vertices because its normal differs, so a star takes twelve.
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        for (const vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
            mesh.positions.push_back(centre + (right * corner.x + up * corner.y) * size);
            mesh.normals.push_back(glm::cross(right, up));
            mesh.colors.emplace_back(color, 1.0f);
        }
        for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + index);
    }
}

}  // namespace

vec3 GalaxyHue(int galaxy) {
    // Hues at least 45 degrees apart around the colour wheel, so even dimmed cells differ.
    static const std::array<vec3, 6> hues{{{0.4f, 0.72f, 1.0f},
                                           {1.0f, 0.42f, 0.32f},
                                           {0.42f, 1.0f, 0.55f},
                                           {0.95f, 0.38f, 0.9f},
                                           {1.0f, 0.85f, 0.3f},
                                           {0.62f, 0.45f, 1.0f}}};
    return hues[static_cast<size_t>(std::clamp(galaxy, 1, 6) - 1)];
}

// Zero arms is the mark of an elliptical galaxy, so the shape table alone decides this.
bool IsEllipticalGalaxy(int galaxy) { return ShapeOf(galaxy).arms == 0; }

std::vector<GalaxyStar> GalaxyStars(int galaxy, int count) {
    // The seed ignores count, so a shorter list is the start of a longer one: the picture's 2600
    // stars are the first 2600 of the model's 3600. Any change to the draws below alters both.
    SeededRandom random(PathSeed(fmt::format("GalaxyStars_{0}", galaxy)));
    const Shape shape = ShapeOf(galaxy);
    const vec3 hue = GalaxyHue(galaxy);
    std::vector<GalaxyStar> stars;
    stars.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const vec2 place = shape.arms > 0 ? SpiralPlace(random, shape) : EllipticalPlace(random);
        const float r = glm::length(place);
        // The disc thins outwards: an elliptical galaxy's scale falls from 0.25 at the centre to
        // about 0.034 at r = 1.
        const float thickness = (IsEllipticalGalaxy(galaxy) ? 0.25f : 0.05f) * std::exp(-r * 2.0f);
        const vec3 position(place.x, Gaussian(random) * thickness, place.y);
        // Stars near the core are whiter and brighter; the arms carry the galaxy's hue.
        const vec3 color = glm::mix(hue, vec3(1.0f), std::clamp(0.8f - r + random.Value() * 0.3f, 0.0f, 1.0f)) *
                           random.Range(0.45f, 1.0f);
        // About three stars in a hundred are enlarged 2.2 times, reaching sizes of 1.1 to 2.2
        // against the usual 0.5 to 1.
        stars.push_back({position, color, random.Range(0.5f, 1.0f) * (random.Value() < 0.03f ? 2.2f : 1.0f)});
    }
    return stars;
}

std::string GalaxyPicturePath(int galaxy) { return fmt::format("{0}{1}", kPicturePrefix, galaxy); }

std::shared_ptr<engine::Sprite> MakeGalaxyPicture(int galaxy) {
    const Shape shape = ShapeOf(galaxy);
    Canvas canvas;
    PaintHaze(canvas, galaxy, shape);
    for (const GalaxyStar& star : GalaxyStars(galaxy, kPictureStars)) {
        // The height y is dropped: the picture looks straight down on the disc and only the tilt
        // suggests a slant.
        canvas.Splat(ToPixels(vec2(star.position.x, star.position.z), shape), 0.9f * star.size, star.color * 0.9f);
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = fmt::format("Galaxy_{0}", galaxy);
    sprite->shape = engine::SpriteShape::Pixels;
    sprite->width = sprite->height = kGalaxyPicturePixels;
    sprite->rgba.reserve(canvas.light.size() * 4);
    for (const vec3& light : canvas.light) {
        // Exposure, then straight alpha: the brightest channel is the coverage.
        const vec3 exposed = vec3(1.0f) - glm::exp(-light * 1.4f);
        const float alpha = std::max({exposed.r, exposed.g, exposed.b});
        // Dividing by alpha means that blending multiplies it back to the exposed light. Light (1,
        // 0.5, 0) exposes to (0.75, 0.50, 0), stored as colour (1, 0.67, 0) with alpha 0.75.
        // Near-black pixels skip the division by almost zero.
        const vec3 color = alpha > 1e-4f ? exposed / alpha : vec3(0.0f);
        for (const float channel : {color.r, color.g, color.b, alpha}) {
            sprite->rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)));
        }
    }
    return sprite;
}

std::shared_ptr<engine::Mesh> MakeGalaxyModel(int galaxy) {
    auto mesh = std::make_shared<engine::Mesh>();
    const std::vector<GalaxyStar> stars = GalaxyStars(galaxy, kModelStars);
    mesh->positions.reserve(stars.size() * 12);
    for (const GalaxyStar& star : stars) {
        AddStarQuads(*mesh, star.position * kModelRadius, 0.01f * kModelRadius * star.size, star.color * kModelStarLight);
    }
    return mesh;
}

void RegisterGalaxyArt(engine::Resources& resources) {
    resources.RegisterFactory(std::string(kPicturePrefix), [](std::string_view path) -> std::shared_ptr<engine::Asset> {
        // Checked here because MakeGalaxyPicture would clamp: "Sprites/Galaxy/7" must load
        // nothing, not galaxy 6.
        const int galaxy = GalaxyOf(path, kPicturePrefix);
        return galaxy ? MakeGalaxyPicture(galaxy) : nullptr;
    });
    resources.RegisterFactory(std::string(kModelPrefix), [](std::string_view path) -> std::shared_ptr<engine::Asset> {
        const int galaxy = GalaxyOf(path, kModelPrefix);
        return galaxy ? MakeGalaxyModel(galaxy) : nullptr;
    });
}

}  // namespace assets
