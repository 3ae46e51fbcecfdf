#pragma once
// The analytics session of a run: starts and ends the SDK's tracking, initialises
// GameAnalytics, and sends the play time once, at the first pause (or at the end when the
// game never paused), in whole seconds of game time since it started.
#include <string>

#include "app/scene_singleton.h"
#include "services/ad_ports.h"

// Kept across loads, it also hears every rewarded video that starts, in any scene.
class DataLogScript : public SceneSingleton<DataLogScript>, public RewardVideoLog {
public:
    void LogRewardVideo(const std::string& videoType) override;

    double startTime = 0.0;
    bool isTimeLogged = false;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void LogPlayTimeOnce();
    // Ends the session once, whichever of quit and destroy comes first.
    void End();

    bool started_ = false;
};
