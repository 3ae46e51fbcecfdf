#pragma once
// The small wheel, "Views/Main/WheelSmallView", that the HUD opens instead of the level-up
// dialog on every third player level: one free spin for diamonds or atoms (worth 180 to 600
// seconds of production by sector). However it ends, the level rises exactly once.
#include <string_view>

#include "rewards/wheel_view.h"

namespace engine {
class World;
}

class WheelSmallView : public WheelView {
public:
    static constexpr std::string_view TemplatePath = "Views/Main/WheelSmallView";
    // What closing without a spin pays.
    static constexpr int CloseDiamonds = 10;

    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> getPrizeBtn;

    // Atoms of sector `index` for a production per second, in 64 bits and saturated.
    static int AtomPrize(int production, std::size_t index);

    void ClickStartLottery();
    void GetPrizeBtnClick();
    void CloseBtnClick() override;

    static engine::GameObject& Build(engine::World& world);

protected:
    void PreparePrize(std::size_t index, PrizeItem& prize) override;
    void OnLanded() override;

private:
    // The level rises and the wheel goes, once.
    void Finish();

    bool spun_ = false;
    bool done_ = false;
};
