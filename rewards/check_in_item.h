#pragma once
// One day of the check-in calendar: its number, its diamonds (authored in the template), the
// tick of a claimed day and the button that claims it while it is the day to claim.
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/offer_hud.h"
#include "engine/scene/math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class CheckInView;

class CheckInItem : public engine::Component {
public:
    static constexpr int AtomDay = 2;
    static constexpr int AtomSeconds = 600;

    int rewardNumber = 0;
    int dayNumber = 1;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> checkedImage;
    // 0 pays diamonds; any other type records the claim and pays nothing.
    int rewardType = 0;
    engine::Ref<engine::Button> thisButton;
    // The HUD on "Canvas" the day is paid through.
    Port<OfferHud> mainCanvasController;
    engine::Ref<CheckInView> checkInView;

    // Records the claim, then pays the day's diamonds (twice over for a video); day 2 also pays
    // 600 seconds of production. When the diamonds land the calendar closes and the welcome-back
    // check runs.
    void CheckBtnClick(bool isDouble);
    void SetChecked(bool checked);
    void SetClaimable(bool claimable);

    static CheckInItem& Build(engine::GameObject& parent, int dayNumber, int rewardNumber, engine::vec2 position);

protected:
    void Awake() override;
    void Start() override;
};
