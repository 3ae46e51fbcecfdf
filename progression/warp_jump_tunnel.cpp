/*
 * Spins a ring and fades the glows of its direct children in and out. Init resets the ring and
 * schedules two toggles of `grow`; Update follows that flag, and WriteAlpha applies the resulting
 * strength to the colours that Awake stored.
 */
#include "progression/warp_jump_tunnel.h"

#include "engine/core/random.h"
#include "engine/render/billboard.h"
#include "engine/scene/world.h"

void WarpJumpTunnel::Awake() {
    for (engine::Transform* child : transform().children()) {
        if (auto* glow = child->gameObject().GetComponent<engine::Billboard>()) glows_.push_back({glow, glow->color});
    }
    WriteAlpha();
}

void WarpJumpTunnel::Init(float jumpSpeed) {
    grow = false;
    speed = jumpSpeed;
    alpha = 0.0f;
    WriteAlpha();
    // A ring started again forgets the toggles of its last start.
    StopCoroutine(growAt_);
    StopCoroutine(fadeAt_);
    // The two toggles turn growth on and then off: with delays 0 and 1 and a speed of 2, the ring
    // grows for the first half second. The speed is a divisor, so it must not be zero.
    growAt_ = StartCoroutine(ToggleGrowAfter(StartDelay / speed));
    fadeAt_ = StartCoroutine(ToggleGrowAfter(FadeDelay / speed));
    transform().SetLocalScale(engine::vec3(1.0f));
    transform().Rotate(engine::vec3(0.0f, 0.0f, engine::Random::Range(-360.0f, 360.0f)));
}

engine::Routine WarpJumpTunnel::ToggleGrowAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    ToggleGrow();
}

void WarpJumpTunnel::Update() {
    const float dt = world().clock().deltaTime();
    transform().Rotate(engine::vec3(0.0f, 0.0f, RotationSpeed * speed * dt));
    if (grow) {
        transform().SetLocalScale(glm::mix(transform().localScale(), ScaleTo, dt * ScaleTime * speed));
        alpha = glm::mix(alpha, 1.0f, dt * ColorTime * speed);
    } else {
        // The scale is left alone here, so a fading ring keeps the size it reached.
        alpha = glm::mix(alpha, 0.0f, dt * ColorFadeTime * speed);
    }
    WriteAlpha();
}

void WarpJumpTunnel::WriteAlpha() {
    for (const Glow& glow : glows_) {
        // Starts from the stored colour each time, so the factor does not pile up: an own alpha of
        // 0.5 at strength 0.4 gives 0.2.
        if (glow.glow) glow.glow->color = engine::vec4(glm::vec3(glow.own), glow.own.a * alpha);
    }
}
