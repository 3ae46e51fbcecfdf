/*
 * Starts the base starfield's warp ramp from Start and times the flash by the playback position of
 * the warp sound, not by the speed passed in, so the galaxy vanishes at the same point of the
 * sound.
 */
#include "progression/my_warp_drive.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

void MyWarpDrive::Awake() {
    WarpStarfield::Awake();
    RequestClip(warpDriveStartAudio.get(), SoundPath);
}

void MyWarpDrive::Start() {
    TintBlackAndFindShake();
    BeginSetUp();
    FinishSetUp();
    StartGoToWarp();
}

void MyWarpDrive::StartGoToWarp() { StartCoroutine(WarpRamp()); }

void MyWarpDrive::PlayRampSounds() {
    if (!warpDriveStartAudio) return;
    // Muted rather than left out: the flash keeps its place in the sound.
    warpDriveStartAudio->mute = !Constants::IsUseAudio();
    warpDriveStartAudio->Play();
}

bool MyWarpDrive::FlashDue(float) const {
    // Without an audio source this stays false.
    return warpDriveStartAudio && warpDriveStartAudio->time() >= FlashAtSoundSeconds;
}

void MyWarpDrive::OnFlash() {
    if (galaxyGo) galaxyGo->SetActive(false);
}
