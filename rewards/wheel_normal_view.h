#pragma once
// The main lucky wheel, "Views/Main/WheelNormalView", opened by the HUD's wheel button: a free
// spin every 20 minutes and three more a day for rewarded videos. The prize, diamonds, is taken
// as it is or doubled by a further video; either way it is paid once and the wheel closes.
#include <string_view>

#include "core/port.h"
#include "engine/routine/routine.h"
#include "rewards/wheel_view.h"
#include "services/ad_ports.h"

namespace engine {
class World;
}

class WheelNormalView : public WheelView {
public:
    static constexpr std::string_view TemplatePath = "Views/Main/WheelNormalView";
    static constexpr int FreeSpinSeconds = 1200;
    static constexpr const char* GIFT_NUMBER = "GIFT_NUMBER";
    static constexpr const char* SHOWAD_LASTTIME = "SHOWAD_LASTTIME";
    // Video spins a day.
    static constexpr int giftNumber = 3;

    engine::Ref<engine::Button> lotteryBtn;
    engine::Ref<engine::Button> adLotteryBtn;
    engine::Ref<engine::Text> adFreeText;
    engine::Ref<engine::Button> getPrizeBtn;
    engine::Ref<engine::Button> takePrizeBtn;
    engine::Ref<engine::GameObject> nextFreeTimeBar;
    engine::Ref<engine::Text> prizeTimeText;
    bool isFreeStart = false;

    // Seconds until the next free spin, 0 when one is waiting.
    static int GetFreePrizeSeconds();

    void LotteryBtnClick();
    void AdsLotteryBtnClick();
    void GetPrizesBtnClick();
    void ShowPrizeCloseBtnClick();
    void CloseBtnClick() override;

    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;
    void OnLanded() override;

private:
    // Video spins used today, after a new local date has put the count back to 0.
    static int JudgeResetGiftNumber();
    void RedrawAdFreeText(int used);
    void FreeSpinReady();
    engine::Routine FreeCountdown();
    void AdsLotterySucc();
    void DoublePrize();
    // The spin's prize, `times` over, exactly once; then the wheel closes.
    void PayPrize(int times);

    Port<RewardVideo> ads_;
    engine::RoutineHandle countdown_;
    engine::RoutineHandle adsCheck_;
    bool landed_ = false;
    bool paid_ = false;
};
