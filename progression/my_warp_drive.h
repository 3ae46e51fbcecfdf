#pragma once
// The warp starfield of a jump between galaxies. It plays by itself once its object first
// shows: the star streaks stretch and speed up while the warp sound plays, and 2.4 s into the
// sound the view flashes white, the view shakes and the galaxy model vanishes (once in the
// drive's life). Per-frame steps are per frame, not scaled by the frame time; seconds are real time.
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

class MyWarpDrive : public engine::Component {
public:
    static constexpr const char* SoundPath = "Audio/WarpDriveStart";
    static constexpr const char* ShakeTrigger = "CameraShake";
    static constexpr float FlashAtSoundSeconds = 2.4f;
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
    engine::Ref<engine::GameObject> galaxyGo;

    // Another run of the ramp; one already running goes on too.
    void StartGoToWarp();

protected:
    void Awake() override;
    void Start() override;
    // The flash, after the ramps have stepped.
    void LateUpdate() override;

private:
    engine::Routine WarpRamp();
    void SetUpStarfield();
    void PlayWarpSound();
    void Flash();
    void ResetFlags();

    ClipRequests clips_;
};
