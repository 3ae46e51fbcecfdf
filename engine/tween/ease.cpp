/*
 * Turns a tween's progress into an eased amount. Evaluate clamps the progress, then picks a
 * formula by ease; the power curves share three helpers. The curves run from 0 to 1, but the Back
 * ones leave that range on the way.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// Two mirrored halves meet at 0.5: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, static_cast<float>(power))
                    : 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), static_cast<float>(power));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine: return std::sin(t * pi / 2.0f);
        case Ease::InOutSine: return -0.5f * (std::cos(pi * t) - 1.0f);
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        // The power alone would give about 0.001 at 0, so the start is set exactly; OutExpo does
        // the same at its end.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        // Dips below zero before rising: at 0.5 the result is about -0.088.
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, so a larger factor keeps the dip visible: about -0.1 at
            // 0.25.
            const float s = kBack * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
    }
    // A value outside the listed eases acts as Linear.
    return t;
}

}  // namespace engine
