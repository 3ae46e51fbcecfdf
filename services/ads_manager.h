#pragma once
// The rewarded-video placement manager: every reward paid for watching a video goes through
// it. It owns the one video handle, stops the game clock and the music while a video plays,
// and settles each show exactly once: the success callback for a video watched to the end
// (its completion may come just after its close), the failure callback for a service's error,
// and neither for a video the player closed early.
#include <functional>
#include <memory>
#include <string>

#include "app/scene_singleton.h"
#include "services/ad_ports.h"
#include "services/video_ad.h"

class AdsManager : public SceneSingleton<AdsManager>, public RewardVideo {
public:
    static constexpr int REWARD_PID = 171539;
    // Services report completion up to this long (real seconds) after the close.
    static constexpr float CompletionGraceSeconds = 1.0f;

    std::function<void()> sucAction;
    std::function<void()> failAction;
    std::unique_ptr<QUOR::VideoAd> rewardAd;
    bool rewardAdSucc = false;

    // Type 2 is the rewarded video, type 1 the default ad (always "ready"); others are not.
    bool IsAdsReady(int type) override;
    void FillRewardAd() override;
    // With no video ready, or one already playing, returns at once and calls nothing.
    void ShowRewardVideo(const std::string& videoType, std::function<void()> sucAction,
                         std::function<void()> failAction) override;
    bool HasVideoService() override;
    void WhenClosedEarly(std::function<void()> onClosedEarly) override;
    void DisposeRewardAd();
    // The game shows no default ads: nothing is shown and neither callback runs.
    void ShowDefaultAd(std::function<void()> sucAction, std::function<void()> failAction);

    bool isShowing() const { return showing_; }

private:
    void InstanceRewardAd();
    void OnVideoClose();
    void OnVideoCompleted();
    void OnVideoFailed(const char* what, int code);
    engine::Routine AwaitLateCompletion();
    enum class Outcome { Watched, Failed, ClosedEarly };
    // Pays the show or ends it as closed early by the completion, then loads a new video.
    void Settle();
    // Runs the one callback of the show's outcome, then gives back the clock and the music.
    void EndShow(Outcome outcome);
    void StopClockAndMusic();
    void RestoreClockAndMusic();

    bool showing_ = false;
    bool closed_ = false;
    bool clockStopped_ = false;
    float clockScaleBefore_ = 1.0f;
    engine::RoutineHandle grace_;
    std::function<void()> closedEarly_;
};
