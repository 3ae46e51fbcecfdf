/*
 * Swaps an image's sprite for a greyed copy and back. SetEffectFactor remembers the image's own
 * sprite, has Greyed build a copy for the current factor, and keeps that copy until the factor or
 * the sprite changes. The original is only read.
 */
#include "game/grey_out_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace {

// Greys are a little darker than the colour's brightness, so a locked icon recedes.
constexpr float kGreyShade = 0.8f;

// The weights add up to 1, so white gives 1 and black 0.
float Luminance(engine::vec3 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Alpha passes through unchanged. White at factor 1 becomes 0.8 grey, at factor 0.5 it becomes
// 0.9.
engine::vec4 TowardsGrey(engine::vec4 c, float factor) {
    const float grey = Luminance(engine::vec3(c)) * kGreyShade;
    return {glm::mix(engine::vec3(c), engine::vec3(grey), factor), c.a};
}

}  // namespace

std::shared_ptr<engine::Sprite> GreyOutEffect::Greyed(const engine::Sprite& sprite, float factor) {
    auto grey = std::make_shared<engine::Sprite>(sprite);
    grey->gradientTop = TowardsGrey(sprite.gradientTop, factor);
    grey->gradientBottom = TowardsGrey(sprite.gradientBottom, factor);
    // Steps through four-byte pixels; the bound skips an incomplete last one, and the alpha byte
    // is left as copied.
    for (size_t i = 0; i + 3 < grey->rgba.size(); i += 4) {
        const engine::vec4 c(grey->rgba[i] / 255.0f, grey->rgba[i + 1] / 255.0f, grey->rgba[i + 2] / 255.0f, 1.0f);
        const engine::vec4 g = TowardsGrey(c, factor);
        for (int k = 0; k < 3; ++k) {
            grey->rgba[i + static_cast<size_t>(k)] = static_cast<std::uint8_t>(std::lround(std::clamp(g[k], 0.0f, 1.0f) * 255.0f));
        }
    }
    grey->name = sprite.name + " (grey)";
    return grey;
}

void GreyOutEffect::SetEffectFactor(float factor) {
    effectFactor = std::clamp(factor, 0.0f, 1.0f);
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image) return;
    // A sprite that is neither of the two remembered ones was set from outside: it becomes the new
    // original, and the old grey copy no longer fits.
    if (image->sprite != original_ && image->sprite != grey_) {
        original_ = image->sprite;
        grey_.reset();
    }
    if (!original_ || effectFactor <= 0.0f) {
        image->sprite = original_;
        return;
    }
    if (!grey_ || greyFactor_ != effectFactor) {
        grey_ = Greyed(*original_, effectFactor);
        greyFactor_ = effectFactor;
    }
    image->sprite = grey_;
}
