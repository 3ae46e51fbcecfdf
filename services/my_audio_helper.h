#pragma once
// The game's sound effects, on "Helper/AudioHelper" (kept across scenes). The single live
// instance is `instance` from the moment it wakes, a weak reference that reads as none once
// the helper is gone; callers check it, so a world without the helper is silent. Every effect plays at the world origin through the point play, so all are
// silent while audio is switched off.
#include "engine/core/ref.h"
#include "services/base_audio_controller.h"
#include "services/clip_requests.h"

class MyAudioHelper : public BaseAudioController {
public:
    static inline engine::Ref<MyAudioHelper> instance;

    Clip achievePlanet;  // a finished body
    Clip click_point;    // a tap
    Clip cut_hand;
    Clip ouch_voice;
    Clip win_audio;      // a completed layer
    Clip bubble_audio;   // a purchase
    Clip whoosh;         // a camera flight

    void PlayAchievePlanetAudio();
    void PlayTapPointAudio();
    void PlayCutHandAudio();
    void PlayOuchAudio();
    void PlayWinAudio();
    void PlayBubbleAudio();
    void PlayFlightAudio();

protected:
    void Awake() override;
    void Update() override;

private:
    ClipRequests requests_;
};
