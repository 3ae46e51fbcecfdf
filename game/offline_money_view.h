#pragma once
// The welcome-back dialog: what the planets made while the game was closed, with the time away
// ("01:35:00", "1d. 01:00:00"). Collect pays it once; a watched video pays three times and adds
// 30 diamonds (a failed one still pays once).
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/hud_ports.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class World;
}  // namespace engine

class OfflineMoneyView : public engine::Component, public MoneyDialog {
public:
    static constexpr const char* TemplatePath = "Views/Main/OfflineMoneyView";
    static constexpr int VideoMultiple = 3;
    static constexpr int VideoDiamonds = 30;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> awayMinuteText;
    engine::Ref<engine::Text> getAdsText;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> getAdsBtn;
    engine::Ref<engine::Animator> adsBtnAnimator;
    int moneyCount = 0;
    bool isAdsAvailable = false;

    void RefreshMoneyText(int _moneyCount, int _minuteCount) override;
    void ClickClose();
    void ClickGetBtn();

    // "{days}d. hh:mm:00" from a day on, else "hh:mm:00".
    static std::string AwayText(int minutes);
    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;

private:
    engine::Routine CheckAdsReady();
    // Pays `multiple` times the amount (64-bit, saturating) with the coin flight, then goes.
    void Pay(int multiple);
    void VideoWatched();
    void VideoFailed() { Pay(1); }

    bool paid_ = false;
};
