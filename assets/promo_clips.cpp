/*
 * Turns a clip path into a small painted video. The path is hashed to a seed, the seed fixes a
 * look, and the clip's paint callback carries that look with it. A frame therefore depends on
 * nothing but the look and the frame number, so frames can be painted in any order and repeat
 * exactly.
 */
#include "assets/promo_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "assets/seeded_random.h"

namespace assets {
namespace {

struct Star {
    // Fractions of the picture's width and height, scaled to pixels in Paint.
    engine::vec2 at;
    // A fraction of one twinkle cycle, not radians.
    float phase;
};

// Everything a clip's frames share, fixed by its path.
struct PromoLook {
    engine::vec3 skyTop;
    engine::vec3 skyBottom;
    engine::vec3 planet;
    float orbit;  // of the planet, in picture heights
    std::array<Star, 40> stars;
};

// The order of the draws is part of the look: hue, orbit, then x, y and phase of each star. A draw
// added in between changes every later value for every path.
PromoLook LookOf(std::string_view path) {
    SeededRandom random(PathSeed(path));
    PromoLook look;
    const float hue = random.Value();
    // Three cosines about a third of a turn apart. Hue 0 gives roughly (1.0, 0.26, 0.26), a red.
    const auto channel = [hue](float shift) { return 0.5f + 0.5f * std::cos(6.2831853f * (hue + shift)); };
    const engine::vec3 tint(channel(0.0f), channel(0.33f), channel(0.67f));
    look.skyTop = tint * 0.35f;
    look.skyBottom = tint * 0.08f;
    look.planet = glm::mix(tint, engine::vec3(1.0f), 0.45f);
    look.orbit = random.Range(0.22f, 0.32f);
    for (Star& star : look.stars) star = {{random.Value(), random.Value()}, random.Value()};
    return look;
}

// Rounds to the nearest step, and the clamp holds sums above 1, such as sky plus sun, at 255.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Paint(const PromoLook& look, int frame, std::vector<std::uint8_t>& rgba) {
    const int w = kPromoClipWidth;
    const int h = kPromoClipHeight;
    // Frame 60 would equal frame 0, so the loop closes without a jump.
    const float turn = 6.2831853f * static_cast<float>(frame) / static_cast<float>(kPromoClipFrames);
    const engine::vec2 centre(0.5f * static_cast<float>(w), 0.5f * static_cast<float>(h));
    const float orbit = look.orbit * static_cast<float>(h) * 1.6f;
    // A flattened ellipse: an orbit of 0.25 reaches about 43 pixels sideways and 17 up or down.
    // Rows grow downwards, so a positive sine puts the planet below the centre, the half treated
    // as near.
    const engine::vec2 planet = centre + engine::vec2(std::cos(turn) * orbit, std::sin(turn) * orbit * 0.4f);
    const float sunRadius = 0.12f * static_cast<float>(h);
    const float planetRadius = 0.07f * static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        const float down = static_cast<float>(y) / static_cast<float>(h - 1);
        const engine::vec3 sky = glm::mix(look.skyTop, look.skyBottom, down);
        for (int x = 0; x < w; ++x) {
            const engine::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            engine::vec3 colour = sky;
            const float sun = glm::length(p - centre) / sunRadius;
            // The glow reaches zero at about 1.41 sun radii, where 0.6 times the square equals
            // 1.2.
            colour += engine::vec3(1.0f, 0.85f, 0.5f) * std::max(0.0f, 1.2f - sun * sun * 0.6f);
            // The planet passes in front of the sun on the near half of its orbit only.
            if (glm::length(p - planet) < planetRadius && (std::sin(turn) > 0.0f || sun > 1.0f)) colour = look.planet;
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            rgba[i] = Byte(colour.r);
            rgba[i + 1] = Byte(colour.g);
            rgba[i + 2] = Byte(colour.b);
            rgba[i + 3] = 255;
        }
    }
    for (const Star& star : look.stars) {
        const int x = std::min(w - 1, static_cast<int>(star.at.x * static_cast<float>(w)));
        const int y = std::min(h - 1, static_cast<int>(star.at.y * static_cast<float>(h)));
        // Two whole twinkles per loop, so a star ends at the brightness it began with, between 0.1
        // and 1.
        const float light = 0.55f + 0.45f * std::sin(turn * 2.0f + star.phase * 6.2831853f);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        // Taking the larger value lets a star brighten a pixel but not darken it, so dim stars
        // vanish against the sun.
        for (int c = 0; c < 3; ++c) rgba[i + static_cast<size_t>(c)] = std::max(rgba[i + static_cast<size_t>(c)], Byte(light));
    }
}

}  // namespace

std::shared_ptr<engine::VideoClip> MakePromoClip(std::string_view path) {
    if (path.size() <= kPromoClipPrefix.size() || path.substr(0, kPromoClipPrefix.size()) != kPromoClipPrefix) return nullptr;
    auto clip = std::make_shared<engine::VideoClip>();
    clip->width = kPromoClipWidth;
    clip->height = kPromoClipHeight;
    clip->frameRate = kPromoClipFrameRate;
    clip->frameCount = kPromoClipFrames;
    clip->audioTrackCount = 1;  // a silent track, as the panel mutes the first one anyway
    clip->paint = [look = LookOf(path)](int frame, std::vector<std::uint8_t>& rgba) {
        // A buffer under 82944 bytes (192 x 108 x 4) is left untouched, as Paint writes without
        // checking bounds.
        if (rgba.size() >= static_cast<size_t>(kPromoClipWidth * kPromoClipHeight * 4)) Paint(look, frame, rgba);
    };
    return clip;
}

void RegisterPromoClips(engine::Resources& resources) {
    resources.RegisterFactory(std::string(kPromoClipPrefix),
                              [](std::string_view path) -> std::shared_ptr<engine::Asset> { return MakePromoClip(path); });
}

}  // namespace assets
