#pragma once
// The small diamond gift: 20 diamonds for a rewarded video (never from the free rewards).
#include "rewards/offer_view.h"

class ShopSmallView : public OfferView {
public:
    static constexpr const char* TemplatePath = "Views/Main/ShopSmallView";

    // The video button: plays the video, whose success the HUD pays, and closes.
    void ClickDiamondsAds();

    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;
    void Grant() override {}
    void ShowVideo() override;
};
