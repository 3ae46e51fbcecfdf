#pragma once
// The time machine: 300 seconds of production (boosted while a boost runs) paid at once, for a
// video, 30 diamonds or a free reward, when the bonus bar's countdown has run out; before that
// it shows the seconds still to wait.
#include "rewards/offer_view.h"

class BonusAdsView : public OfferView {
public:
    static constexpr const char* TemplatePath = "Views/Main/BonusAdsView";
    static constexpr int BonusSeconds = 300;
    static constexpr int BonusBarRestart = -70;

    static engine::GameObject& Build(engine::World& world);

protected:
    void OnEnable() override;
    void Start() override;
    void Grant() override;
    void ShowVideo() override;
};
