/*
 * Builds two separate effects beneath the wormhole object, so both move with it, also while it
 * shakes. The warp drive's parts wait: its particles do not play on awake and its flash is
 * inactive, and MyWarpDrive holds pointers to them. The jump is marked to play on awake and
 * unfolds through staggered delays. Depth is local z, counted from the wormhole.
 */
#include "scenes/warp_rig.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/billboard.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/animator.h"
#include "progression/my_warp_drive.h"
#include "progression/warp_jump_effect.h"
#include "progression/warp_jump_tunnel.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;

namespace {

struct Puff {
    int count;
    float size;
    float speed;
    float lifetime;
    vec4 color;
};

// Particles thrown out once when played, in the camera's space.
engine::ParticleSystem& OneShot(GameObject& parent, const char* name, const Puff& puff) {
    GameObject& object = parent.world().CreateObject(name, &parent.transform());
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 0.1f;
    // Spreads the whole count over the burst: 60 / 0.1 = 600 a second, which over 0.1 s gives 60
    // again. The duration has to be set first because it is the divisor.
    particles->emissionRate = static_cast<float>(puff.count) / particles->duration;
    particles->maxParticles = puff.count;
    particles->startLifetime = puff.lifetime;
    particles->startSpeed = puff.speed;
    particles->startSize = puff.size;
    particles->startColor = puff.color;
    particles->localSpace = true;
    return *particles;
}

engine::ParticleSystem& Streaks(GameObject& drive) {
    auto* stars = drive.AddComponent<engine::ParticleSystem>();
    stars->playOnAwake = false;
    stars->localSpace = true;
    stars->shapeRadius = 1.5f;
    stars->maxParticles = 3000;
    stars->startSize = 0.05f;
    stars->endColor = vec4(0.6f, 0.7f, 1.0f, 0.0f);
    return *stars;
}

// Just before the lens: drawn over the whole view, beneath the interface.
engine::Billboard& Flash(GameObject& wormhole) {
    GameObject& object = wormhole.world().CreateObject("WarpFlash", &wormhole.transform());
    object.transform().SetLocalPosition(vec3(0.0f, 0.0f, 1.0f));
    auto* flash = object.AddComponent<engine::Billboard>();
    flash->size = 8.0f;
    flash->shape = engine::BillboardShape::Disc;
    object.SetActive(false);
    return *flash;
}

void AddShake(GameObject& wormhole) {
    wormhole.AddComponent<engine::Animator>()->AddTrigger(MyWarpDrive::ShakeTrigger, [](engine::Animator& animator) {
        // The move is relative and each leg takes 0.04 s, so 30 legs last 1.2 s. Yoyo makes every
        // second leg a return, so an even count ends where it began; an odd one would leave the
        // wormhole shifted by the offset.
        animator.Bind(engine::TweenLocalMove(animator.transform(), vec3(0.06f, -0.04f, 0.0f), 0.04f))
            .SetRelative()
            .SetLoops(30, engine::LoopType::Yoyo)
            .OnComplete([&animator] { animator.ClipFinished(); });
    });
}

// Ring i of the jump: a circle of glows down the view, opening a little after the one before.
void AddJumpRing(GameObject& jump, int i) {
    GameObject& ring = jump.world().CreateObject("Ring", &jump.transform());
    ring.transform().SetLocalPosition(vec3(0.0f, 0.0f, 4.0f + 3.0f * static_cast<float>(i)));
    // Twelve steps of 30 degrees close the circle, so another count needs another step. The circle
    // has radius 1 until the tunnel scales it towards 2.4.
    constexpr int kGlows = 12;
    for (int k = 0; k < kGlows; ++k) {
        const float angle = glm::radians(30.0f * static_cast<float>(k));
        engine::AddBillboard(ring, "Glow", 0.5f, vec4(0.5f, 0.8f, 1.0f, 0.7f), vec3(std::cos(angle), std::sin(angle), 0.0f));
    }
    auto* tunnel = ring.AddComponent<WarpJumpTunnel>();
    // For rings 0 to 3 the start delays are 0, 0.2, 0.4 and 0.6 and the fade delays 1.8, 2.1, 2.4
    // and 2.7, so the gap between the two grows with depth.
    tunnel->StartDelay = 0.2f * static_cast<float>(i);
    tunnel->FadeDelay = 1.8f + 0.3f * static_cast<float>(i);
    tunnel->ScaleTo = vec3(2.4f, 2.4f, 1.0f);
}

}  // namespace

void BuildWarpJump(GameObject& wormhole) {
    engine::World& world = wormhole.world();
    GameObject& jump = world.CreateObject("WarpJump", &wormhole.transform());
    constexpr int kRings = 4;
    for (int i = 0; i < kRings; ++i) AddJumpRing(jump, i);
    auto* effect = jump.AddComponent<WarpJumpEffect>();
    engine::ParticleSystem& rings = OneShot(jump, "WarpRings", {60, 0.2f, 2.0f, 1.0f, vec4(0.6f, 0.8f, 1.0f, 0.6f)});
    rings.startDelay = 0.3f;
    engine::ParticleSystem& moving = OneShot(jump, "WarpMoveing", {80, 0.15f, 1.0f, 0.8f, vec4(0.9f, 0.95f, 1.0f, 0.9f)});
    moving.startDelay = 1.0f;
    moving.loop = true;  // a trail for as long as it rushes on
    // Replaces the burst's rate of 80 / 0.1 = 800. With a life of 0.8 s, 120 a second would keep
    // 96 alive, so the cap of 80 set in OneShot is what limits the trail.
    moving.emissionRate = 120.0f;
    effect->warpRings = &rings;
    effect->warpMoveing = &moving;
    effect->ShipPos = &engine::AddBillboard(jump, "Avatar", 0.6f, vec4(1.0f, 0.95f, 0.85f, 1.0f), vec3(0.0f)).transform();
    // The light starts just short of the first ring at z 4 and ends far beyond the last at z 13,
    // and its path stays within the circles' radius of 1.
    effect->ShipJumpStartPoint = vec3(0.0f, -0.3f, 3.0f);
    effect->ShipJumpEndPoint = vec3(0.0f, 0.0f, 40.0f);
    effect->ShipJumpSpeed = 0.8f;
    effect->isPlayAwake = true;
}

void BuildWarpDrive(GameObject& wormhole, GameObject& galaxy) {
    GameObject& drive = wormhole.world().CreateObject("WarpDrive", &wormhole.transform());
    drive.transform().SetLocalPosition(vec3(0.0f, 0.0f, 18.0f));
    auto* warp = drive.AddComponent<MyWarpDrive>();
    warp->starParticles = &Streaks(drive);
    warp->warpDriveStartAudio = drive.AddComponent<engine::AudioSource>();
    warp->galaxyGo = &galaxy;
    warp->cameraShake = &wormhole;
    // At speed 14 for 1.2 s a particle travels 16.8, a little less than the 18 between the drive
    // and the wormhole's centre.
    warp->warpFX = &OneShot(drive, "WarpFX", {300, 0.3f, 14.0f, 1.2f, vec4(0.8f, 0.85f, 1.0f, 1.0f)});
    warp->lensFlare = &OneShot(drive, "LensFlare", {5, 9.0f, 0.5f, 2.0f, vec4(0.7f, 0.8f, 1.0f, 0.8f)});
    warp->FlashTexture = &Flash(wormhole);
    // Puts the animator on the wormhole, the same object that cameraShake points to, so
    // ShakeTrigger has nothing to answer it before this call.
    AddShake(wormhole);
}
