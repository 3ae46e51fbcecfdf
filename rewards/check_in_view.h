#pragma once
// The daily check-in calendar, "Views/Main/CheckInView", which the HUD opens on the first start
// of the game scene on a new local date: seven days, one claimed per login day, each paying its
// diamonds plus a daily bonus of 250; a rewarded video doubles the day's diamonds. Closing it
// refills the day's free rewards to 10.
#include <string_view>
#include <vector>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "services/ad_ports.h"

namespace engine {
class Button;
class GameObject;
class Text;
class World;
}  // namespace engine
class CheckInItem;

class CheckInView : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "Views/Main/CheckInView";
    static constexpr int FreeRewardsRefill = 10;

    int keepCheckInDays = 1;
    std::vector<engine::Ref<CheckInItem>> checkInItems;
    engine::Ref<engine::Text> titleText;
    // The day that can be claimed now; none once it is claimed.
    engine::Ref<CheckInItem> nowCanCheck;
    engine::Ref<engine::GameObject> dailyBonusPanel;
    engine::Ref<engine::Text> dailyBonusText;
    int dailyBonus = 250;
    engine::Ref<engine::Button> adsBtn;
    engine::Ref<engine::Button> checkBtn;

    void CheckBtnClick();
    void ClickAdsBtn();
    void Close();

    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;

private:
    void ShowAdsSucc();
    // Pays the bonus and claims the day, once: whichever of the buttons comes first.
    void Claim(bool isDouble);

    Port<RewardVideo> ads_;
    engine::RoutineHandle adsCheck_;
};
