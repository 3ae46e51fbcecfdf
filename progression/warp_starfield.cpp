/*
 * Holds the shared steps of a warp: preparing the stars, stretching and speeding them up, and
 * flashing the screen. The set-up steps are separate methods, to be called in order with a wait
 * between BeginSetUp and FinishSetUp. WarpRamp then raises the particle settings frame by frame,
 * asks FlashDue when to flash and leaves the sounds to PlayRampSounds. It passes `screenFlash` to
 * LateUpdate, which shows and fades the overlay.
 */
#include "progression/warp_starfield.h"

#include <algorithm>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/billboard.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"

namespace {

constexpr float kLengthStep = 0.6f;
constexpr float kSpeedStep = 0.05f;
constexpr float kLifetimeStep = 0.06f;
constexpr float kRampLifetime = 6.0f;
constexpr float kRampEmission = 1000.0f;
constexpr float kSetUpSpeed = 3.0f;
constexpr double kRampDelay = 0.2;
// Sounds are made on a loader thread; the ramp does not wait longer than this for them.
constexpr double kSoundWait = 1.0;
const engine::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const engine::vec4 kWhite{1.0f};

}  // namespace

void WarpStarfield::Awake() {
    if (!starParticles) starParticles = gameObject().GetComponent<engine::ParticleSystem>();
}

// A clip already set on the source is kept; only an empty source asks for one.
void WarpStarfield::RequestClip(engine::AudioSource* source, std::string_view path) {
    if (source && !source->clip) clips_.Request(world().resources(), path, source->clip);
}

void WarpStarfield::TintBlackAndFindShake() {
    if (starParticles) starParticles->startColor = kBlack;
    if (cameraShake) cameraShakeAnimator = cameraShake->GetComponent<engine::Animator>();
}

void WarpStarfield::BeginSetUp() {
    creatingStarfield = true;
    if (starParticles) starParticles->startSpeed = kSetUpSpeed;
}

// Turns the stars from black to white and freezes them until WarpRamp calls Play.
void WarpStarfield::FinishSetUp() {
    if (starParticles) {
        starParticles->startColor = kWhite;
        starParticles->Pause();
    }
    creatingStarfield = false;
}

engine::Routine WarpStarfield::WaitForClips() {
    // The deadline is fixed once, when the check is built, while Poll runs at each check. When the
    // time is up the ramp goes on even if clips are still pending.
    std::function<bool()> ready = [this, deadline = world().clock().unscaledTime() + kSoundWait] {
        clips_.Poll();
        return !clips_.pending() || world().clock().unscaledTime() >= deadline;
    };
    co_await engine::WaitUntil(std::move(ready));
}

engine::Routine WarpStarfield::WarpRamp() {
    atWarp = true;
    co_await engine::WaitForSecondsRealtime(kRampDelay);
    float length = starStartLength;
    float speed = starStartSpeed;
    float lifetime = kRampLifetime;
    if (starParticles) {
        starParticles->emissionRate = kRampEmission;
        starParticles->startLifetime = kRampLifetime;
        starParticles->Play();
    }
    // Cleared before the loop because WarpDrive's Ending leaves it raised, which would end the
    // next ramp on its first pass.
    finishedWarping = false;
    co_await WaitForClips();
    PlayRampSounds();
    while (true) {
        if (finishedWarping) {
            ResetFlags();
            engine::Log::Info("Warp Speed!");
            co_return;
        }
        // The three values move by a fixed step per frame and stop on their own limits, so each
        // may pass its limit by less than one step. One unit of speed takes about 20 frames, one
        // of length about two.
        if (length < starEndLength) {
            length += kLengthStep;
            if (starParticles) starParticles->lengthScale = length;
        }
        if (speed < starEndSpeed) {
            speed += kSpeedStep;
            if (starParticles) starParticles->startSpeed = speed;
        }
        if (lifetime > starEndLifetime) {
            lifetime -= kLifetimeStep;
            if (starParticles) starParticles->startLifetime = lifetime;
        }
        // Lifetime has no say here: the ramp ends once speed and length are there, even if
        // lifetime is still falling. The flag is acted on at the top of the next pass, so a flash
        // due in this frame still happens.
        if (speed >= starEndSpeed && length >= starEndLength) finishedWarping = true;
        if (!screenFlashed && FlashDue(speed)) {
            Flash();
            // The whole ramp stands still while the flash is held, then picks up from the same
            // values.
            co_await engine::WaitForSecondsRealtime(FlashHoldSeconds);
            screenFlash = false;
        }
        co_await engine::NextFrame();
    }
}

void WarpStarfield::Flash() {
    screenFlash = true;
    screenFlashed = true;
    if (warpFX) warpFX->Play();
    if (cameraShakeAnimator) cameraShakeAnimator->SetTrigger(ShakeTrigger);
    if (lensFlare) lensFlare->Play();
    OnFlash();
}

// Puts the overlay back to full strength with a downward fade of 0.2 a second, so a flash shown
// for half a second after this reaches an alpha of 0.9.
void WarpStarfield::ResetFlags() {
    finishedWarping = false;
    screenFlash = false;
    newflash = 0.0f;
    fadeSpeed = 0.2f;
    alpha = 1.0f;
    fadeDir = -1.0f;
    flashbangflash = 0.0f;
}

void WarpStarfield::LateUpdate() {
    if (!FlashTexture) return;
    FlashTexture->gameObject().SetActive(screenFlash);
    if (!screenFlash) return;
    // Uses unscaled time, so the fade does not depend on the game's time scale.
    alpha = std::clamp(alpha + fadeDir * fadeSpeed * world().clock().unscaledDeltaTime(), 0.0f, 1.0f);
    FlashTexture->color = engine::vec4(1.0f, 1.0f, 1.0f, alpha);
    if (newflash == 1.0f) alpha = 1.0f;
}
