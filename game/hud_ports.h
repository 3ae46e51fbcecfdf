#pragma once
// What the HUD and the planet list ask of features that land later: the rewarded-video
// service, the bonus-bar countdown, the collect effect, the offline-earnings dialog, the
// achievement screen and the next-galaxy entry. Each is looked up where it will live (the
// scene, or the pop-up just opened); until a component answers, the request does nothing.
#include <functional>
#include <string>

class MainCanvasController;

// The rewarded-video placement manager. Only a video watched to the end calls `sucAction`.
class RewardVideo {
public:
    virtual ~RewardVideo() = default;
    // Type 2 is the rewarded video.
    virtual bool IsAdsReady(int type) = 0;
    virtual void FillRewardAd() = 0;
    virtual void ShowRewardVideo(const std::string& videoType, std::function<void()> sucAction,
                                 std::function<void()> failAction) = 0;
};

// The countdown that lights up the HUD's bonus bar (seconds, negative while counting down).
class BonusCountdown {
public:
    virtual ~BonusCountdown() = default;
    virtual bool ShouldShowBonusBar() = 0;
    virtual void RestBonusBarTime(int t) = 0;
};

// The coins (type 0) or diamonds (type 1) that fly to the balance before a reward is credited.
class CollectEffect {
public:
    virtual ~CollectEffect() = default;
    virtual void StartCollectEffect(int type, std::function<void()> collectedCallback) = 0;
};

// The dialog that pays what was earned while the game was closed.
class MoneyDialog {
public:
    virtual ~MoneyDialog() = default;
    virtual void RefreshMoneyText(int moneyCount, int minuteCount) = 0;
};

// The achievement screen, kept under the HUD once created.
class AchievementScreen {
public:
    virtual ~AchievementScreen() = default;
    virtual void SetMainCanvas(MainCanvasController* hud) = 0;
    virtual void InitView() = 0;
};

// The entry at the end of the planet list that leads on to the next galaxy.
class NextGalaxyEntry {
public:
    virtual ~NextGalaxyEntry() = default;
    virtual void RefreshView(int unlockNum, int galaxyIndex) = 0;
};
