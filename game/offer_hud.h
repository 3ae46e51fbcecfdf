#pragma once
// Port: the HUD the offer screens (boost, bonus, auto-tap, small shop) grant through and the
// reward screens (check-in, wheels, welcome back) pay through, found on "Canvas": the main HUD
// in the galaxy, the single planet's HUD in its own game. Without one the offers show no gain
// and grant nothing, and nothing flies to a balance.
#include <functional>

#include "core/clamp_to_int.h"
#include "core/constants.h"
#include "core/game_data.h"

class OfferHud {
public:
    virtual ~OfferHud() = default;
    // Atoms produced per second, and the production factor (3 while a boost runs).
    virtual int OfferProduction() const { return 0; }
    virtual float OfferBonusMulti() const { return 1.0f; }
    // The unit this game counts its atoms in (the single planet's are never scaled).
    virtual int MoneyLevel() const { return GameData::GetMoneyNumLevel(); }
    virtual void RefreshDiamond() {}
    virtual void BoostAdsSucc() {}
    virtual void ShowBoostAds() {}
    virtual void StartAutoTap() {}
    virtual void ShowAutoTapAds() {}
    virtual void BonusAdsSucc() {}
    virtual void ShowBonusAds() {}
    virtual void ResetBonusBarTime(int /*time*/) {}
    virtual void ShowShopSmallAds() {}

    // The coins (type 0) or diamonds (type 1) that fly to the balance; `collected` runs when
    // they land.
    virtual void PlayCollectEffect(int /*type*/, std::function<void()> /*collected*/) {}
    // Atoms into this game's balance.
    virtual void AddAtom(int /*num*/) {}
    // Welcome back: the dialog of what the absence earned, when it pays.
    virtual void CheckOfflineMoneyEarning() {}
    // The wheel button's red point follows the main wheel's free spin.
    virtual void RefreshWheelRedPoint() {}
    // The small wheel of a level-up has ended: the level rises.
    virtual void ShowLevelLotteryEnd() {}

    // A production of `seconds` seconds, saturating instead of wrapping into a loss.
    int ProductionTimes(int seconds) const { return ClampToInt(static_cast<double>(OfferProduction()) * seconds); }
    void AddDiamond(int num) {
        Constants::AddDiamondCount(num);
        RefreshDiamond();
    }
};
