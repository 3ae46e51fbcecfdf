/*
 * Turns a resource path under "UI/" into a Sprite: plain shapes leave as a few parameters, icons
 * as 256 by 256 RGBA pixels. A path is looked up first in kIcons, whose functions give a distance
 * and a grey at one point. Rasterise samples such a function at every pixel, and Icon keeps the
 * result in a map shared by all callers under a mutex. Other paths are compared one by one, and an
 * unknown one gives null.
 */
#include "engine/ui/sprite_factory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "engine/resources/resources.h"
#include "engine/ui/sdf.h"

namespace engine {
namespace {

// An icon at a point of the [-1, 1] square (y up): its distance and the grey of its facet.
struct IconSample {
    // In units of the square, negative inside; one unit is 128 pixels of the finished icon.
    float distance;
    float shade = 1.0f;
};
using IconShape = IconSample (*)(vec2);

IconSample Atom(vec2 p) {
    // Three orbits 60 degrees apart: cos and sin of 0, 60 and 120 degrees.
    static constexpr vec2 kTurns[] = {{1.0f, 0.0f}, {0.5f, 0.866025404f}, {-0.5f, 0.866025404f}};
    float d = sdf::Circle(p, vec2(0.0f), 0.2f);
    for (const vec2 turn : kTurns) d = std::min(d, sdf::EllipseRing(p, vec2(0.9f, 0.33f), turn, 0.08f));
    return {d};
}

IconSample Diamond(vec2 p) {
    const vec2 half(0.78f, 0.95f);
    // Four facets of different greys around a lighter table, so a tint reads as a cut stone.
    float shade = p.y >= 0.0f ? (p.x < 0.0f ? 1.0f : 0.8f) : (p.x < 0.0f ? 0.66f : 0.5f);
    // The table is the same rhombus at 45 % size, tested last so that it overrides the facet:
    // (-0.5, 0.1) stays 1.0, the centre becomes 0.92.
    if (sdf::Rhombus(p, half * 0.45f) < 0.0f) shade = 0.92f;
    return {sdf::Rhombus(p, half), shade};
}

IconSample Lock(vec2 p) {
    const vec2 shackleCentre(0.0f, 0.2f);
    // The abs() - 0.07 makes the circle a band from radius 0.31 to 0.45, and the max keeps only
    // what lies above y = 0.2, where the legs take over.
    const float arch = std::max(std::abs(sdf::Circle(p, shackleCentre, 0.38f)) - 0.07f, shackleCentre.y - p.y);
    // As wide as the arch's band and running down to y = -0.1, inside the body, whose top edge is
    // at 0.12, so no gap shows.
    const float legs = std::min(sdf::Capsule(p, vec2(-0.38f, 0.2f), vec2(-0.38f, -0.1f), 0.07f),
                                sdf::Capsule(p, vec2(0.38f, 0.2f), vec2(0.38f, -0.1f), 0.07f));
    const float keyhole = std::min(sdf::Circle(p, vec2(0.0f, -0.25f), 0.12f),
                                   sdf::Box(p, vec2(0.0f, -0.48f), vec2(0.05f, 0.18f), 0.02f));
    const float body = std::max(sdf::Box(p, vec2(0.0f, -0.38f), vec2(0.62f, 0.5f), 0.14f), -keyhole);
    return {std::min({arch, legs, body})};
}

IconSample Hand(vec2 p) {
    const float finger = sdf::Capsule(p, vec2(0.0f, 0.05f), vec2(0.0f, 0.8f), 0.15f);
    const float palm = sdf::Box(p, vec2(0.08f, -0.35f), vec2(0.42f, 0.4f), 0.2f);
    const float knuckles = std::min(sdf::Circle(p, vec2(0.3f, 0.02f), 0.17f), sdf::Circle(p, vec2(0.45f, -0.12f), 0.14f));
    const float thumb = sdf::Capsule(p, vec2(-0.3f, -0.3f), vec2(-0.6f, 0.05f), 0.13f);
    const float cuff = sdf::Box(p, vec2(0.08f, -0.86f), vec2(0.4f, 0.11f), 0.05f);
    const float glove = std::min({finger, palm, knuckles, thumb});
    // The smaller distance wins, so the outline is that of the union and only the grey tells cuff
    // from glove.
    if (cuff < glove) return {cuff, 0.72f};
    return {glove};
}

IconSample Star(vec2 p) { return {sdf::Star5(p - vec2(0.0f, -0.06f), 0.98f, 0.45f)}; }

IconSample Play(vec2 p) {
    // Adding to a distance shrinks the shape: each side moves in by 0.04.
    return {sdf::Triangle(p, vec2(-0.55f, -0.8f), vec2(0.8f, 0.0f), vec2(-0.55f, 0.8f)) + 0.04f};
}

IconSample Gear(vec2 p) {
    // Eight square teeth round a ring with a hole.
    const float radius = glm::length(p);
    const float angle = std::atan2(p.y, p.x);
    // The cosine peaks eight times a turn: at angle 0 it is 1 and the rim lies at 0.92, at 22.5
    // degrees it is -1 and the rim drops to 0.7.
    const float tooth = std::cos(8.0f * angle) > 0.2f ? 0.92f : 0.7f;
    const float outer = radius - tooth;
    const float hole = 0.3f - radius;
    return {std::max(outer, hole)};
}

IconSample BlackHole(vec2 p) {
    // A dark core inside a tilted glowing disc, its near half lighter.
    const float disc = sdf::EllipseRing(p, vec2(0.9f, 0.34f), 20.0f, 0.1f);
    const float core = sdf::Circle(p, vec2(0.0f), 0.42f);
    // Only a band from radius 0.36 to 0.48 is drawn; the core within it stays transparent except
    // where the disc crosses it.
    const float rim = std::abs(core) - 0.06f;
    if (rim < disc) return {rim};
    return {disc, p.y < 0.0f ? 1.0f : 0.62f};
}

IconSample Apps(vec2 p) {
    // Four rounded tiles: more to play.
    float d = 1.0f;
    for (const vec2 at : {vec2(-0.45f, 0.45f), vec2(0.45f, 0.45f), vec2(-0.45f, -0.45f), vec2(0.45f, -0.45f)}) {
        d = std::min(d, sdf::Box(p, at, vec2(0.34f), 0.12f));
    }
    return {d};
}

IconSample Glow(vec2 p) {
    // Not a shape but a fall-off: carried as a negative distance so coverage is 1, shade = alpha.
    const float fade = std::clamp(1.0f - glm::length(p), 0.0f, 1.0f);
    return {-1.0f, fade * fade};
}

IconSample Shine(vec2 p) {
    // Eight soft rays, full to 60 % of the radius then fading out, carried as the glow is.
    const float ray = 0.5f + 0.5f * std::cos(8.0f * std::atan2(p.y, p.x));
    const float fade = std::clamp((1.0f - glm::length(p)) / 0.4f, 0.0f, 1.0f);
    // The cube narrows the rays: midway between peak and trough 0.5 becomes 0.125.
    return {-1.0f, ray * ray * ray * fade};
}

// Clamped first, since casting a float outside the byte's range is undefined; the added 0.5 rounds
// to nearest, so 0.5 gives 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Coverage comes from the distance in pixels: 0.5 on the outline, 1 from half a pixel inside, 0
// from half a pixel outside. The colour is not multiplied by it.
std::vector<std::uint8_t> Rasterise(IconShape shape, bool shadeIsAlpha) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kIconPixels * kIconPixels * 4));
    const float pixel = 2.0f / static_cast<float>(kIconPixels);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < kIconPixels; ++y) {
        for (int x = 0; x < kIconPixels; ++x, out += 4) {
            // Samples pixel centres, from -0.996 to 0.996, and flips y because rows run top first
            // while the square's y points up.
            const vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * pixel);
            const IconSample sample = shape(p);
            // One pixel of anti-aliasing across the outline.
            float coverage = std::clamp(0.5f - sample.distance / pixel, 0.0f, 1.0f);
            float grey = sample.shade;
            if (shadeIsAlpha) {
                coverage = sample.shade;
                grey = 1.0f;
            }
            out[0] = out[1] = out[2] = Byte(grey);
            out[3] = Byte(coverage);
        }
    }
    return rgba;
}

// Icons never change, so each is rasterised once per run (the HUD and the shop rows ask for
// the same ones many times) and every caller gets its own sprite holding a copy.
std::shared_ptr<Sprite> Icon(std::string_view name, IconShape shape, bool shadeIsAlpha) {
    // The name alone is the key, so a name must come with the same shape and flag each time.
    static std::mutex mutex;
    static std::map<std::string, std::vector<std::uint8_t>, std::less<>> rasterised;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->shape = SpriteShape::Custom;
    sprite->width = sprite->height = kIconPixels;
    // Held through the rasterising too: threads asking for the same icon don't draw it twice, at
    // the price that others wait.
    const std::lock_guard lock(mutex);
    auto found = rasterised.find(name);
    if (found == rasterised.end()) found = rasterised.emplace(std::string(name), Rasterise(shape, shadeIsAlpha)).first;
    sprite->rgba = found->second;
    return sprite;
}

std::shared_ptr<Sprite> Shape(std::string_view name, SpriteShape shape) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->shape = shape;
    return sprite;
}

std::shared_ptr<Sprite> RoundedRect(std::string_view name, float radius) {
    auto sprite = Shape(name, SpriteShape::RoundedRectangle);
    sprite->cornerRadius = radius;
    return sprite;
}

struct IconEntry {
    std::string_view path;
    IconShape shape;
    bool shadeIsAlpha;
};

constexpr IconEntry kIcons[] = {
    {"UI/Icons/Atom", Atom, false}, {"UI/Icons/Diamond", Diamond, false}, {"UI/Icons/Lock", Lock, false},
    {"UI/Icons/Hand", Hand, false}, {"UI/Icons/Star", Star, false},       {"UI/Icons/Play", Play, false},
    {"UI/Icons/Gear", Gear, false}, {"UI/Icons/BlackHole", BlackHole, false}, {"UI/Icons/Apps", Apps, false},
    {"UI/Glow", Glow, true},        {"UI/Shine", Shine, true},
};

}  // namespace

std::shared_ptr<Sprite> MakeUiSprite(std::string_view path) {
    for (const IconEntry& icon : kIcons) {
        if (path == icon.path) return Icon(path, icon.shape, icon.shadeIsAlpha);
    }
    if (path == "UI/Square") return Shape(path, SpriteShape::Rectangle);
    if (path == "UI/Circle") return Shape(path, SpriteShape::Circle);
    if (path == "UI/Ring") {
        auto ring = Shape(path, SpriteShape::Ring);
        // A fraction of the radius here, while the focus ring below gives the same field in
        // reference pixels.
        ring->ringThickness = 0.12f;
        return ring;
    }
    if (path == "UI/FocusRing") {
        auto ring = Shape(path, SpriteShape::FocusRing);
        ring->cornerRadius = 20.0f;
        ring->ringThickness = 4.0f;
        ring->glow = 10.0f;
        return ring;
    }
    if (path == "UI/Pill") return RoundedRect(path, 1e6f);
    if (path == "UI/RoundedRect") return RoundedRect(path, 24.0f);
    constexpr std::string_view kRadiusPrefix = "UI/RoundedRect/";
    if (path.substr(0, kRadiusPrefix.size()) == kRadiusPrefix) {
        const std::string_view digits = path.substr(kRadiusPrefix.size());
        float radius = 0.0f;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), radius);
        // The whole rest must be a number: "12.5" gives that radius, while "12px", "-3" and an
        // empty rest give null.
        if (error == std::errc{} && end == digits.data() + digits.size() && radius >= 0.0f) return RoundedRect(path, radius);
        return nullptr;
    }
    if (path == "UI/Gradient") {
        auto gradient = Shape(path, SpriteShape::Rectangle);
        // White with zero alpha, so the image colour only fades and doesn't darken on the way
        // down.
        gradient->gradientBottom = vec4(1.0f, 1.0f, 1.0f, 0.0f);
        return gradient;
    }
    return nullptr;
}

void PreloadIcons(Resources& resources) {
    for (const IconEntry& icon : kIcons) resources.Preload(icon.path);
}

void RegisterSpriteFactory(Resources& resources) {
    resources.RegisterFactory("UI/", [](std::string_view path) -> std::shared_ptr<Asset> { return MakeUiSprite(path); });
}

}  // namespace engine
