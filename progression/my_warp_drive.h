#pragma once
// The warp starfield of a jump between galaxies. It plays by itself once its object first
// shows: the star streaks stretch and speed up while the warp sound plays, and 2.4 s into the
// sound the view flashes white, the view shakes and the galaxy model vanishes (once in the
// drive's life).
#include "progression/warp_starfield.h"

class MyWarpDrive : public WarpStarfield {
public:
    static constexpr const char* SoundPath = "Audio/WarpDriveStart";
    static constexpr float FlashAtSoundSeconds = 2.4f;

    engine::Ref<engine::GameObject> galaxyGo;

    // Another run of the ramp; one already running goes on too.
    void StartGoToWarp();

protected:
    void Awake() override;
    void Start() override;
    void PlayRampSounds() override;
    bool FlashDue(float speed) const override;
    void OnFlash() override;
};
