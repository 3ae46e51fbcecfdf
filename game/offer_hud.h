#pragma once
// Port: the HUD the offer screens (boost, bonus, auto-tap, small shop) grant through, found on
// "Canvas": the main HUD in the galaxy, the single planet's HUD in its own game. Without one
// the offers show no gain and grant nothing.
class OfferHud {
public:
    virtual ~OfferHud() = default;
    // Atoms produced per second, and the production factor (3 while a boost runs).
    virtual int OfferProduction() const { return 0; }
    virtual float OfferBonusMulti() const { return 1.0f; }
    virtual void RefreshDiamond() {}
    virtual void BoostAdsSucc() {}
    virtual void ShowBoostAds() {}
    virtual void StartAutoTap() {}
    virtual void ShowAutoTapAds() {}
    virtual void BonusAdsSucc() {}
    virtual void ShowBonusAds() {}
    virtual void ResetBonusBarTime(int /*time*/) {}
    virtual void ShowShopSmallAds() {}
};
