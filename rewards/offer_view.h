#pragma once
// What the boost, bonus, auto-tap and small-shop offers share: the HUD they grant through, the
// pop-up frame with a title, a content line, the estimated gain, the buy buttons ("Btns": the
// video button and, where there is one, the diamond button) and a countdown ("TimerGo"); the
// diamond purchase that checks the balance at every tap; and the once-a-second countdown.
#include <functional>
#include <string>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/offer_hud.h"

namespace engine {
class Button;
class GameObject;
class Text;
class World;
}  // namespace engine
class VideoButton;

class OfferView : public engine::Component {
public:
    static constexpr int DiamondPrice = 30;

    engine::Ref<engine::GameObject> panelView;
    engine::Ref<VideoButton> adsBtn;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Text> diamondNumText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::GameObject> btnsGo;
    engine::Ref<engine::GameObject> timerGo;
    engine::Ref<engine::Text> timerText;
    Port<OfferHud> mainCanvasController;

    void ClickCloseBtn();
    void ClickDiamondBtn();

    // "mm:ss", each two digits.
    static std::string MinutesSeconds(int seconds);
    // "+12.35K" for an estimated gain, cut to whole atoms and kept within the balance.
    static std::string PlusAmount(double amount);

protected:
    struct Layout {
        bool diamondButton = true;
        bool freeRewards = true;
        // The gain is in diamonds rather than atoms.
        bool diamondGain = false;
        std::string videoLabel;
    };
    // Builds the frame on `root` for `view`; the caller adds what is its own.
    static engine::GameObject& BuildOffer(engine::GameObject& root, OfferView& view, const Layout& layout);

    void Awake() override;
    void Start() override;

    // The offer's own grant: what a watched video, the diamonds or a free reward give.
    virtual void Grant() = 0;
    // The video path: asks the HUD for the video.
    virtual void ShowVideo() = 0;
    int ProductionPerSecond() const { return mainCanvasController->OfferProduction(); }
    float BonusMulti() const { return mainCanvasController->OfferBonusMulti(); }
    // Counts `left` down once a second: `show(left)` first, then every second, until it drops
    // below 0, when `end` runs. Stops with the offer.
    void StartCountdown(int left, std::function<void(int)> show, std::function<void()> end);
    void SetButtonsShown(bool shown);

private:
    engine::Routine Countdown(int left, std::function<void(int)> show, std::function<void()> end);
    engine::RoutineHandle countdown_;
};
