#pragma once
// What the video manager asks of features that land later: the background music on
// "Helper/BgmHelper" and the analytics of rewarded videos. Until a component answers, the
// request does nothing.
#include <string>

class BackgroundMusic {
public:
    virtual ~BackgroundMusic() = default;
    // Both act only while music is switched on in the settings.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
};

class RewardVideoLog {
public:
    virtual ~RewardVideoLog() = default;
    // A rewarded video with this label starts playing.
    virtual void LogRewardVideo(const std::string& videoType) = 0;
};
