#pragma once
// The auto-tap offer: the game taps four times a second for the bought seconds (90 at first,
// raised with diamonds 10 s at a time up to 250), for a video or a free reward. The bar under
// it shows the tier of the bought seconds, a fifth of the bar per 10 s.
#include <array>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "rewards/offer_view.h"

namespace engine {
class Image;
}

class AutoTapView : public OfferView {
public:
    static constexpr const char* TemplatePath = "Views/Main/AutoTapView";
    static constexpr int MAX_AUTO_TIME = 250;
    static constexpr int StepSeconds = 10;
    static constexpr int LabelCount = 5;

    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Image> progressImg;
    std::array<engine::Ref<engine::Text>, LabelCount> autoTimeTexts;
    engine::Ref<engine::Text> upMonetyText;
    engine::Ref<engine::Button> upBtn;
    engine::Ref<engine::Text> adsText;
    engine::Ref<engine::Text> adsTipText;
    int autoTime = 90;
    int upMoneyCount = 30;
    bool isChangingProgress = false;

    struct Tier {
        int price;  // diamonds for the next 10 s
        int base;   // seconds at the bar's first fifth
    };
    static Tier TierOf(int autoTime);

    void ClickUpAutoTime();
    void RefreshAutoTime(bool isInit);
    void RefresAutoTimeBarView(bool isInit);

    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;
    void Grant() override;
    void ShowVideo() override;

private:
    engine::Routine AnimateProgress(bool tierComplete);
    engine::TweenHandle TweenFill(float to, float seconds);
    void ShowNormalView();
    engine::RoutineHandle progressTweener_;
};
