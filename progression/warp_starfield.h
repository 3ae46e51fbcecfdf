#pragma once
// The warp starfield both drives share: the star streaks stretching and speeding up once a
// frame, the white flash with the view's shake (once in the drive's life), and its fade. Each
// drive says when it starts, which sounds play and when the flash is due. Per-frame steps are
// per frame, not scaled by the frame time; seconds are real time.
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "services/clip_requests.h"

namespace engine {
class Animator;
class AudioSource;
class Billboard;
class GameObject;
class ParticleSystem;
}  // namespace engine

class WarpStarfield : public engine::Component {
public:
    static constexpr const char* ShakeTrigger = "CameraShake";
    static constexpr double FlashHoldSeconds = 5.0;

    engine::Ref<engine::ParticleSystem> starParticles;  // this object's
    float starStartLength = 1.0f;
    float starEndLength = 15.0f;
    float starStartSpeed = 3.0f;
    float starEndSpeed = 16.0f;
    float starEndLifetime = 1.0f;
    engine::Ref<engine::ParticleSystem> warpFX;
    engine::Ref<engine::ParticleSystem> lensFlare;
    engine::Ref<engine::GameObject> cameraShake;
    engine::Ref<engine::Animator> cameraShakeAnimator;  // found on cameraShake at start
    engine::Ref<engine::AudioSource> warpDriveStartAudio;
    bool finishedWarping = true;
    bool atWarp = false;
    bool endingWarp = false;
    bool screenFlashed = false;
    bool creatingStarfield = false;
    float fadeSpeed = 0.2f;
    float alpha = 1.0f;
    float fadeDir = -1.0f;
    float flashbangflash = 0.0f;
    float newflash = 0.0f;  // 1 holds the flash at full strength
    bool screenFlash = false;
    engine::Ref<engine::Billboard> FlashTexture;  // the white flash over the view

protected:
    void Awake() override;
    // The flash, after the ramps have stepped.
    void LateUpdate() override;

    // The start's first steps: the streaks tinted black, the shake's animator found.
    void TintBlackAndFindShake();
    // The set-up in two halves, so a drive can wait between them.
    void BeginSetUp();
    void FinishSetUp();
    // A clip the ramp waits for (a little) before its sounds start.
    void RequestClip(engine::AudioSource* source, std::string_view path);
    engine::Routine WarpRamp();

    virtual void PlayRampSounds() = 0;
    virtual bool FlashDue(float speed) const = 0;
    // What else the flash does.
    virtual void OnFlash() {}

private:
    engine::Routine WaitForClips();
    void Flash();
    void ResetFlags();

    ClipRequests clips_;
};
