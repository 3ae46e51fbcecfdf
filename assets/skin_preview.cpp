/*
 * Paints a shaded sphere into an RGBA sprite, one pixel at a time, with no textures or meshes. The
 * registered factory cuts the prefix off a resource path and hands the rest on as a name, which is
 * turned into a dark and a light colour that the pixel loop mixes and lights. Nothing is random or
 * kept between calls, so a name gives the same picture each time.
 */
#include "assets/skin_preview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/resources/resources.h"
#include "engine/scene/math.h"

namespace assets {
namespace {

using engine::vec3;

// `name` only views its text: a literal for table entries, the caller's string for a hashed skin,
// so a value must not outlive that string.
struct SkinColours {
    std::string_view name;
    vec3 low;   // the bands' darker colour
    vec3 high;  // and their lighter one
};

constexpr SkinColours kSkins[] = {
    {"Ocean", {0.05f, 0.25f, 0.6f}, {0.25f, 0.65f, 0.95f}},   {"Lava", {0.35f, 0.05f, 0.02f}, {1.0f, 0.45f, 0.1f}},
    {"Ice", {0.55f, 0.75f, 0.9f}, {0.92f, 0.97f, 1.0f}},      {"Desert", {0.6f, 0.4f, 0.2f}, {0.93f, 0.78f, 0.5f}},
    {"Forest", {0.08f, 0.3f, 0.12f}, {0.35f, 0.7f, 0.3f}},    {"Crystal", {0.55f, 0.15f, 0.6f}, {1.0f, 0.5f, 0.85f}},
    {"Storm", {0.25f, 0.3f, 0.4f}, {0.7f, 0.75f, 0.85f}},     {"Nebula", {0.25f, 0.1f, 0.5f}, {0.75f, 0.45f, 1.0f}},
    {"Ember", {0.45f, 0.12f, 0.05f}, {1.0f, 0.6f, 0.25f}},    {"Aurora", {0.05f, 0.35f, 0.4f}, {0.4f, 1.0f, 0.7f}},
    {"Marble", {0.6f, 0.6f, 0.62f}, {0.97f, 0.96f, 0.93f}},   {"Obsidian", {0.06f, 0.04f, 0.1f}, {0.35f, 0.28f, 0.5f}},
    {"Coral", {0.7f, 0.25f, 0.3f}, {1.0f, 0.62f, 0.55f}},     {"Dune", {0.55f, 0.38f, 0.18f}, {0.98f, 0.85f, 0.55f}},
    {"Frost", {0.6f, 0.8f, 0.95f}, {1.0f, 1.0f, 1.0f}},
};

SkinColours ColoursOf(std::string_view name) {
    for (const SkinColours& skin : kSkins) {
        if (skin.name == name) return skin;
    }
    // FNV-1a over the name's bytes; the cast to unsigned char keeps bytes above 127 from
    // sign-extending into the hash.
    unsigned hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    // A fully saturated hue on a 0 to 6 wheel: a remainder of 120 gives hue 2, hence (0, 2, 0),
    // clamped to pure green.
    const vec3 colour = glm::clamp(vec3(std::abs(hue - 3.0f) - 1.0f, 2.0f - std::abs(hue - 2.0f), 2.0f - std::abs(hue - 4.0f)),
                                   0.0f, 1.0f);
    return {name, colour * 0.35f, colour};
}

// Clamping comes first because lit colours can exceed 1 and would wrap in a byte.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::shared_ptr<engine::Sprite> MakeSkinPreview(std::string_view name) {
    const SkinColours skin = ColoursOf(name);
    const vec3 toLight = glm::normalize(vec3(-0.6f, 0.55f, 0.6f));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Skin_" + std::string(name);
    sprite->shape = engine::SpriteShape::Pixels;
    sprite->width = sprite->height = kSkinPreviewPixels;
    sprite->rgba.reserve(static_cast<size_t>(kSkinPreviewPixels * kSkinPreviewPixels * 4));
    const float pixel = 2.0f / static_cast<float>(kSkinPreviewPixels);
    for (int y = 0; y < kSkinPreviewPixels; ++y) {
        for (int x = 0; x < kSkinPreviewPixels; ++x) {
            // The sphere fills 90 % of the picture; one pixel of soft edge.
            const float px = ((static_cast<float>(x) + 0.5f) * pixel - 1.0f) / 0.9f;
            // Flipped, since row 0 is the top of the picture while y points up for the light.
            const float py = (1.0f - (static_cast<float>(y) + 0.5f) * pixel) / 0.9f;
            const float r2 = px * px + py * py;
            // Distance inside the edge in pixels plus a half: 0.5 on the rim itself, full from
            // half a pixel inside.
            const float coverage = std::clamp((1.0f - std::sqrt(r2)) / (pixel / 0.9f) + 0.5f, 0.0f, 1.0f);
            // Outside the disc 1 - r2 is negative; the max keeps NaN out of the soft edge's
            // pixels.
            const vec3 normal(px, py, std::sqrt(std::max(0.0f, 1.0f - r2)));
            const float band = 0.5f + 0.5f * std::sin(9.0f * normal.y + 2.5f * std::sin(4.0f * normal.x + 1.3f * normal.y));
            const vec3 surface = glm::mix(skin.low, skin.high, band);
            const float day = std::max(glm::dot(normal, toLight), 0.0f);
            // Zero at the centre, where z is 1, rising to 0.5 at the silhouette.
            const float rim = std::pow(1.0f - normal.z, 3.0f) * 0.5f;
            const vec3 lit = surface * (0.25f + 0.95f * day) + skin.high * rim;
            sprite->rgba.insert(sprite->rgba.end(), {Byte(lit.r), Byte(lit.g), Byte(lit.b), Byte(coverage)});
        }
    }
    return sprite;
}

void RegisterSkinPreviews(engine::Resources& resources) {
    resources.RegisterFactory(std::string(kSkinPreviewPrefix), [](std::string_view path) -> std::shared_ptr<engine::Asset> {
        return MakeSkinPreview(path.substr(kSkinPreviewPrefix.size()));
    });
}

}  // namespace assets
