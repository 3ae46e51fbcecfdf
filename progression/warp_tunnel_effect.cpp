/*
 * Tints a tunnel's child glows, scales its haze over time and keeps the tunnel turning in Update.
 * Starting or ending first looks the glows up, jumps to that phase's opening colour and
 * refraction, then leaves the rest to one coroutine. The coroutine writes through the same two
 * setters, which also record the current colour and refraction for the getters.
 */
#include "progression/warp_tunnel_effect.h"

#include "engine/render/billboard.h"
#include "engine/scene/world.h"

void WarpTunnelEffect::StartWarpTunnel(float duration, engine::vec4 start, engine::vec4 inTunnel) {
    FindMaterials();
    SetColor(start);
    SetRefraction(startRefractionFactor);
    // Both directions share fade_; an older fade left running would go on writing the same colour
    // and haze as the new one.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(duration, inTunnel, true));
}

void WarpTunnelEffect::EndWarpTunnel(float duration, engine::vec4 start, engine::vec4 inTunnel) {
    FindMaterials();
    SetColor(inTunnel);
    SetRefraction(durationRefractionFactor);
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(duration, start, false));
}

void WarpTunnelEffect::FindMaterials() {
    // The lookup is kept: once SetColor has tinted the glows, reading them again would take the
    // tinted colour for their own.
    if (!glows_.empty()) return;
    engine::Billboard* haze = distortion ? distortion->GetComponent<engine::Billboard>() : nullptr;
    haze_ = haze;
    if (haze) hazeAlpha_ = haze->color.a;
    for (engine::Transform* child : transform().children()) {
        engine::Billboard* glow = child->gameObject().GetComponent<engine::Billboard>();
        if (glow && glow != haze) glows_.push_back({glow, glow->color});
    }
}

engine::Routine WarpTunnelEffect::Fade(float duration, engine::vec4 to, bool in) {
    for (float t = 0.0f; t < duration; t += world().clock().deltaTime()) {
        const float fraction = t / duration;
        SetColor(glm::mix(color_, to, engine::Evaluate(colorCurve, fraction)));
        const float curve = engine::Evaluate(refractionFactorCurve, fraction);
        // With the default 0.05, a curve value of 0.25 gives 0.0125 on the way in and 0.0375 on
        // the way out.
        SetRefraction(durationRefractionFactor * (in ? curve : 1.0f - curve));
        co_await engine::NextFrame();
    }
}

void WarpTunnelEffect::SetColor(engine::vec4 color) {
    color_ = color;
    for (const Glow& glow : glows_) {
        if (glow.glow) glow.glow->color = glow.own * color;
    }
}

void WarpTunnelEffect::SetRefraction(float factor) {
    refraction_ = factor;
    // The haze is at its authored strength at the tunnel's full refraction.
    if (haze_ && durationRefractionFactor > 0.0f) haze_->color.a = hazeAlpha_ * factor / durationRefractionFactor;
}

void WarpTunnelEffect::Update() {
    const engine::quat current = transform().localRotation();
    const engine::quat turned = current * engine::Euler(rotationSpeed, 0.0f, 0.0f);
    // turned lies one second ahead, so at 90 degrees a frame of 0.02 s covers 1.8 degrees.
    transform().SetLocalRotation(glm::slerp(current, turned, world().clock().deltaTime()));
}
