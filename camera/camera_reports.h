#pragma once
// Port: where the main camera reports a completed layer and a completed body beyond the screen:
// analytics, the app-rating prompt and the achieve-planet sound. Every operation but the sound
// does nothing until the analytics and device services land and override it.
#include <string>

#include "services/my_audio_helper.h"

class CameraReports {
public:
    virtual ~CameraReports() = default;
    virtual void FinishLayer(const std::string& /*levelID*/) {}
    virtual void FinishLayer2(int /*galaxyIndex*/, int /*planetIndex*/, int /*layerIndex*/) {}
    // The rating prompt's delay before it may first show, then the prompt itself.
    virtual void SetFirstShowTime(int /*hours*/) {}
    virtual void ShowRatingDialog() {}
    virtual void PlayAchievePlanetAudio() {
        if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayAchievePlanetAudio();
    }
};
