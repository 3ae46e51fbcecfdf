#pragma once
// The HUD's offers: the five-second cycle that lights the bonus bar and the red points of the
// boost and auto-tap offers, and the rewards paid for watching a video (bonus, boost, auto-tap,
// small shop, level-up).
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/hud_ports.h"

namespace engine {
class Button;
}
class MainCanvasController;

class HudOffers {
public:
    static constexpr double IntervalWait_5 = 5.0;

    explicit HudOffers(MainCanvasController& hud);

    bool isShowBonusBar = false;
    engine::Ref<engine::Button> bonusBarBtn;
    engine::Ref<engine::Button> bonusBtn;
    Port<BonusCountdown> idleAdsManager;
    Port<RewardVideo> ads;

    // Finds the countdown and the video service, then runs the cycle for the HUD's life.
    void Begin();
    void ResetBonusBarTime(int time);
    void ShowBonusAds();
    void BonusAdsSucc();
    void ShowBoostAds();
    void ShowAutoTapAds();
    void ShowShopSmallAds();
    void ShopSmallAdsSucc();
    void ShowLevelUpRewardAds();
    void LevelUpAdsSucc();
    void ShowLevelUpDefaultAds();

private:
    engine::Routine OfferCycle();
    void SetBonusBarHighlight(bool shown);

    MainCanvasController& hud_;
};
