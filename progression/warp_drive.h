#pragma once
// The warp starfield played by hand: the primary button ("Fire1") starts a warp, the
// secondary ("Fire2") ends it, with a start sound, a middle one that follows it and an end
// sound. The flash comes once the streaks reach speed 10. Placed by no shipped scene; a scene
// that lets the player fly the warp carries it.
#include "progression/warp_starfield.h"

class WarpDrive : public WarpStarfield {
public:
    static constexpr const char* StartSoundPath = "Audio/WarpDriveStart";
    static constexpr const char* MiddleSoundPath = "Audio/WarpDriveMiddle";
    static constexpr const char* EndSoundPath = "Audio/WarpDriveEnd";
    static constexpr double SetUpSeconds = 3.0;
    static constexpr double StartSoundDelay = 0.1;
    static constexpr float FlashAtSpeed = 10.0f;

    engine::Ref<engine::AudioSource> warpDriveMiddleAudio;
    engine::Ref<engine::AudioSource> warpDriveEndAudio;

    WarpDrive() { starEndLength = 35.0f; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void PlayRampSounds() override;
    bool FlashDue(float speed) const override { return speed >= FlashAtSpeed; }

private:
    engine::Routine SetUp();
    engine::Routine SoundSchedule();
    engine::Routine Ending();
    void StopRamp();

    engine::RoutineHandle ramp_;
    engine::RoutineHandle sounds_;
};
