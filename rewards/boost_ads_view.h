#pragma once
// The boost offer: triple production for 5 minutes, or 6 more minutes while a boost runs (then
// its countdown shows beside the offer), for a video, 30 diamonds or a free reward. With more
// than 11 minutes left it only shows the countdown.
#include "rewards/offer_view.h"

class BoostAdsView : public OfferView {
public:
    static constexpr const char* TemplatePath = "Views/Main/BoostAdsView";
    // Above this many seconds left nothing more is sold.
    static constexpr int MaxLeftToExtend = 660;

    engine::Ref<engine::Text> tipTimeText;

    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;
    void Grant() override;
    void ShowVideo() override;

private:
    void ShowNormalView();
};
