#pragma once
// The video manager's ports: what it asks of features that land later (the background music on
// "Helper/BgmHelper", the analytics of rewarded videos) and what the screens ask of it (the
// rewarded video, the bonus-bar countdown). Every operation has a safe default (core/port.h).
#include <functional>
#include <string>

class BackgroundMusic {
public:
    virtual ~BackgroundMusic() = default;
    // Both act only while music is switched on in the settings.
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
};

class RewardVideoLog {
public:
    virtual ~RewardVideoLog() = default;
    // A rewarded video with this label starts playing.
    virtual void LogRewardVideo(const std::string& /*videoType*/) {}
};

// The rewarded-video placement manager. Only a video watched to the end calls `sucAction`, a
// service's failure `failAction`, and a video closed early neither; without a service no video
// is ready, and a show with none ready returns and calls nothing.
class RewardVideo {
public:
    virtual ~RewardVideo() = default;
    // Type 2 is the rewarded video.
    virtual bool IsAdsReady(int /*type*/) { return false; }
    virtual void FillRewardAd() {}
    virtual void ShowRewardVideo(const std::string& /*videoType*/, std::function<void()> /*sucAction*/,
                                 std::function<void()> /*failAction*/) {}
    // Whether videos can come here at all: without a service a screen says so rather than wait.
    virtual bool HasVideoService() { return false; }
    // For the show just started: runs `onClosedEarly` when the player closes it before its end,
    // so a screen that stepped aside for the video can come back.
    virtual void WhenClosedEarly(std::function<void()> /*onClosedEarly*/) {}
};

// The countdown that lights up the HUD's bonus bar (seconds, negative while counting down).
class BonusCountdown {
public:
    virtual ~BonusCountdown() = default;
    virtual bool ShouldShowBonusBar() { return false; }
    virtual void RestBonusBarTime(int /*t*/) {}
    // Seconds until the bar lights up.
    virtual int GetBonusTime() { return 0; }
};
