/*
 * Runs a warp from two buttons on top of the shared starfield routines. Start hides the stars and
 * sets the field up; after that Update starts either WarpRamp, inherited from WarpStarfield, or
 * Ending. The ramp calls back into PlayRampSounds and FlashDue, while Ending first stops the ramp
 * and its sounds, then slows and shortens the streaks. `atWarp` and `endingWarp` keep the two from
 * being started out of turn.
 */
#include "progression/warp_drive.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"

namespace {

constexpr float kEndEmission = 400.0f;
constexpr float kEndLifetime = 4.0f;
constexpr float kEndSpeedStep = 0.15f;
constexpr float kEndRestSpeed = 1.5f;
constexpr float kEndLengthStep = 0.5f;
constexpr double kEffectsStopAfter = 1.0;
constexpr double kShrinkAfter = 3.0;

}  // namespace

void WarpDrive::Awake() {
    WarpStarfield::Awake();
    RequestClip(warpDriveStartAudio.get(), StartSoundPath);
    RequestClip(warpDriveMiddleAudio.get(), MiddleSoundPath);
    RequestClip(warpDriveEndAudio.get(), EndSoundPath);
}

void WarpDrive::Start() {
    TintBlackAndFindShake();
    StartCoroutine(SetUp());
}

engine::Routine WarpDrive::SetUp() {
    BeginSetUp();
    co_await engine::WaitForSecondsRealtime(SetUpSeconds);
    FinishSetUp();
}

// Input is ignored until FinishSetUp has run. WarpRamp raises `atWarp` and Ending lowers it in its
// last lines, so a new warp has to wait until the streaks have shrunk back.
void WarpDrive::Update() {
    if (creatingStarfield) return;
    const engine::Input& input = world().input();
    if (input.GetButton("Fire1") && !atWarp) ramp_ = StartCoroutine(WarpRamp());
    if (input.GetButton("Fire2") && atWarp && !endingWarp) StartCoroutine(Ending());
}

void WarpDrive::PlayRampSounds() { sounds_ = StartCoroutine(SoundSchedule()); }

engine::Routine WarpDrive::SoundSchedule() {
    co_await engine::WaitForSecondsRealtime(StartSoundDelay);
    if (!warpDriveStartAudio) co_return;
    warpDriveStartAudio->Play();
    // The middle sound waits for the length of the start clip. With no clip on the source the
    // length counts as zero and the middle sound follows at once; with no start source neither
    // plays.
    const double startLength = warpDriveStartAudio->clip ? warpDriveStartAudio->clip->length() : 0.0;
    co_await engine::WaitForSecondsRealtime(startLength);
    if (warpDriveMiddleAudio) warpDriveMiddleAudio->Play();
}

// An ending that comes while the ramp still climbs takes the streaks over: two routines
// writing the same settings each frame would leave them flickering between both.
void WarpDrive::StopRamp() {
    StopCoroutine(ramp_);
    StopCoroutine(sounds_);
    // The ramp may be stopped while it holds the flash, before its own line that lowers this flag;
    // without this the overlay would stay on screen.
    screenFlash = false;
}

engine::Routine WarpDrive::Ending() {
    endingWarp = true;
    StopRamp();
    if (warpDriveMiddleAudio) warpDriveMiddleAudio->Stop();
    if (warpDriveEndAudio) warpDriveEndAudio->Play();
    engine::Log::Info("Ending Warp");
    // Both values count down from the ramp's end settings, not from what the ramp had reached.
    float length = starEndLength;
    float speed = starEndSpeed;
    if (starParticles) {
        starParticles->emissionRate = kEndEmission;
        starParticles->startLifetime = kEndLifetime;
    }
    finishedWarping = false;
    // Speed drops 0.15 a frame until it is at or below 1.5: from 12 that takes about 70 frames.
    while (!finishedWarping) {
        if (speed > kEndRestSpeed) {
            speed -= kEndSpeedStep;
            if (starParticles) starParticles->startSpeed = speed;
        } else {
            finishedWarping = true;
        }
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSecondsRealtime(kEffectsStopAfter);
    if (warpFX) warpFX->Stop();
    if (lensFlare) lensFlare->Stop();
    if (cameraShakeAnimator) {
        // Off and on again: its tweens stop, the view goes back to rest and idles.
        cameraShakeAnimator->SetEnabled(false);
        cameraShakeAnimator->SetEnabled(true);
    }
    // This wait begins after the effects have stopped, so the streaks start to shrink about four
    // real seconds after the braking is over.
    co_await engine::WaitForSecondsRealtime(kShrinkAfter);
    // Length drops 0.5 a frame: from 35 down to a start length of 5 would take 60 frames.
    while (length > starStartLength) {
        length -= kEndLengthStep;
        if (starParticles) starParticles->lengthScale = length;
        co_await engine::NextFrame();
    }
    if (starParticles) starParticles->Pause();
    atWarp = false;
    endingWarp = false;
}
