#pragma once
// Port: where the main camera reports a completed layer and a completed body beyond the screen:
// analytics, the app-rating prompt and the achieve-planet sound. Every operation does nothing
// until the analytics, device services and audio land and override it.
#include <string>

class CameraReports {
public:
    virtual ~CameraReports() = default;
    virtual void FinishLayer(const std::string& /*levelID*/) {}
    virtual void FinishLayer2(int /*galaxyIndex*/, int /*planetIndex*/, int /*layerIndex*/) {}
    // The rating prompt's delay before it may first show, then the prompt itself.
    virtual void SetFirstShowTime(int /*hours*/) {}
    virtual void ShowRatingDialog() {}
    virtual void PlayAchievePlanetAudio() {}
};
