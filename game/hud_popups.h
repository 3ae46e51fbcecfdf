#pragma once
// The HUD's pop-up screens, each an object template opened as a child of the HUD: level-up or
// the small wheel, the offers, satellites, conversion, the wheel, the shop, achievements and the
// offline-earnings dialog; and the collect effect that pays a reward when its animation ends.
#include <functional>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
class MainCanvasController;

class HudPopups {
public:
    static constexpr int CoinEffect = 0;
    static constexpr int DiamondEffect = 1;

    explicit HudPopups(MainCanvasController& hud);

    engine::Ref<engine::GameObject> satelliteBtn;
    engine::Ref<engine::GameObject> achievementView;

    engine::GameObject* OpenView(std::string_view path);
    // Without the effect's template there is no effect, and nothing is paid.
    void PlayCollectEffect(int type, std::function<void()> collected);
    void ShowCoinEffect(int num);
    void ShowMoneyDialog(int moneyCount, int minuteCount);
    void ClickLevelUpBtn();
    void ClickBonusBtn();
    void ClickBoostBtn();
    void ClickFireTouch();
    void ClickShowAchievementView();

private:
    MainCanvasController& hud_;
};
