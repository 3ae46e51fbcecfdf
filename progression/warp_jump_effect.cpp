/*
 * Drives a jump in two timed phases and moves an avatar along with the effect. Init puts
 * everything back to the start, restarts the particle systems and rings found in its hierarchy,
 * and launches Phases, which only flips `isRings` and `isWarping`. Update reads those flags each
 * frame and does the actual moving and scaling.
 */
#include "progression/warp_jump_effect.h"

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "progression/warp_jump_tunnel.h"

void WarpJumpEffect::Start() {
    if (isPlayAwake) Init(ShipPos.get(), 1.0f);
}

void WarpJumpEffect::Init(engine::Transform* avatar, float speed) {
    if (speed <= 0.0f) return;  // a jump that never moves would wait forever
    ShipPos = avatar;
    isRings = false;
    isWarping = false;
    if (warpMoveing) {
        warpMoveing->transform().SetLocalPosition(ShipJumpStartPoint);
        // The effect is placed first, because the avatar copies its world position.
        if (ShipPos) ShipPos->SetPosition(warpMoveing->transform().position());
    }
    particles.clear();
    std::vector<WarpJumpTunnel*> rings;
    Gather(transform(), rings);
    // Each jump plays its particles from the start, at its pace.
    for (const auto& system : particles) {
        system->simulationSpeed = speed;
        system->Stop(true);
        system->Play();
    }
    for (WarpJumpTunnel* ring : rings) ring->Init(speed);
    // Phases left from an earlier jump would otherwise raise their flags in the middle of this
    // one.
    StopCoroutine(phases_);
    phases_ = StartCoroutine(Phases(speed));
}

// Walks the hierarchy depth first, starting with the object itself; an object with both components
// lands in both lists.
void WarpJumpEffect::Gather(engine::Transform& below, std::vector<WarpJumpTunnel*>& rings) {
    if (auto* system = below.gameObject().GetComponent<engine::ParticleSystem>()) particles.emplace_back(system);
    if (auto* ring = below.gameObject().GetComponent<WarpJumpTunnel>()) rings.push_back(ring);
    for (engine::Transform* child : below.children()) Gather(*child, rings);
}

engine::Routine WarpJumpEffect::Phases(float speed) {
    const float ringsAt = warpRings ? warpRings->startDelay : 0.0f;
    // With rings at 1 second, the moving effect at 3 and a speed of 2, the phases begin after 0.5
    // and 1.5 seconds. Without a moving effect the second wait is zero.
    const float warpAt = warpMoveing ? warpMoveing->startDelay : ringsAt;
    co_await engine::WaitForSeconds(ringsAt / speed);
    isRings = true;
    co_await engine::WaitForSeconds((warpAt - ringsAt) / speed);
    isRings = false;
    isWarping = true;
}

void WarpJumpEffect::Update() {
    if (!warpMoveing) return;
    engine::Transform& moving = warpMoveing->transform();
    // Each mix closes this share of the remaining distance: a 0.02 second frame at ShipJumpSpeed 1
    // covers 2% of it, so the motion is quick at first and slows towards its target.
    const float factor = world().clock().deltaTime() * ShipJumpSpeed;
    if (isRings && !isIn) {
        moving.SetLocalScale(glm::mix(moving.localScale(), warpRangeScale, factor));
        CarryAvatar();
    }
    if (isWarping) {
        moving.SetLocalPosition(glm::mix(moving.localPosition(), ShipJumpEndPoint, factor));
        moving.SetLocalScale(glm::mix(moving.localScale(), isIn ? warpRangeScale : engine::vec3(0.0f), factor));
        if (ShipPos) ShipPos->SetPosition(moving.position());
        CarryAvatar();
    }
}

// Needs `warpMoveing` to be set; Update returns early when it is not.
void WarpJumpEffect::CarryAvatar() {
    if (ShipPos) ShipPos->SetLocalScale(warpMoveing->transform().localScale());
}
