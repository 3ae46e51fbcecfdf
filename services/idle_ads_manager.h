#pragma once
// The two countdowns of the game scene, in seconds of game time: when the next meteor gift
// may come and when the HUD's bonus bar lights up. Negative while counting down; a counter at
// 0 or above waits until a caller sets it negative again.
#include "engine/scene/component.h"
#include "services/ad_ports.h"

class IdleAdsManager : public engine::Component, public BonusCountdown {
public:
    int meteorTimeSec = -20;
    int bonusTimeSec = -10;

    bool ShouldShowMeteorAds() const { return meteorTimeSec >= 0; }
    // The next meteor after 20, 30 or 40 s.
    void EndMeteorAds();
    bool ShouldShowBonusBar() override { return bonusTimeSec >= 0; }
    void RestBonusBarTime(int t) override { bonusTimeSec = t; }
    int GetBonusTime() override;

protected:
    void Awake() override;

private:
    engine::Routine CountDown();
};
