/*
 * Opens screens as children of the HUD's object and connects them back to it. A reward is credited
 * by a callback handed to the collect effect, and opening an offer clears the red point on its
 * button. The achievement screen is kept and reused, while the other openings here instantiate
 * their template anew.
 */
#include "game/hud_popups.h"

#include "core/game_data_manager.h"
#include "core/port.h"
#include "core/haptic_manager.h"
#include "engine/scene/world.h"
#include "game/hud_opening.h"
#include "game/hud_ports.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"

using engine::GameObject;

HudPopups::HudPopups(MainCanvasController& hud) : hud_(hud) {}

GameObject* HudPopups::OpenView(std::string_view path) { return hud_.world().Instantiate(path, &hud_.transform()); }

void HudPopups::PlayCollectEffect(int type, std::function<void()> collected) {
    GameObject* effect = OpenView("Views/Main/CollectEffectView");
    Port<CollectEffect>::On(effect)->StartCollectEffect(type, std::move(collected));
}

void HudPopups::ShowCoinEffect(int num) {
    // Payment waits for the effect, so the manager is held by a Ref and tested then; if it is gone
    // by that time, the coins are not added.
    engine::Ref<GameDataManager> production(hud_.Production());
    PlayCollectEffect(CoinEffect, [production, num] {
        if (production) production->AddAtom(num);
    });
}

void HudPopups::ShowMoneyDialog(int moneyCount, int minuteCount) { HudOpening::ShowMoneyDialog(hud_, moneyCount, minuteCount); }

void HudPopups::ClickLevelUpBtn() {
    GameDataManager* production = hud_.Production();
    // Levels divisible by 3 open the small wheel: 6 does, 4 and 5 open the level-up view. Without
    // production data the level counts as 1, hence the level-up view.
    const int level = production ? production->nowAllPlanetData.level : 1;
    OpenView(level % 3 != 0 ? "Views/Main/LevelUpView" : "Views/Main/WheelSmallView");
}

void HudPopups::ClickBonusBtn() {
    OpenView("Views/Main/BonusAdsView");
    SetShown(ChildOf(hud_.offers.bonusBarBtn.get(), "RedPoint"), false);
}

void HudPopups::ClickBoostBtn() {
    OpenView("Views/Main/BoostAdsView");
    SetShown(ChildOf(hud_.buffs.boostBtn.get(), "Circle/RedPoint"), false);
}

void HudPopups::ClickFireTouch() {
    OpenView("Views/Main/AutoTapView");
    HapticManager::Vibrate(ImpactFeedback::Light);
    SetShown(ChildOf(hud_.buffs.clickFireBtn.get(), "RedPoint"), false);
}

void HudPopups::ClickShowAchievementView() {
    // The Ref is empty before the first opening and again once the view is destroyed; both cases
    // create a new one.
    if (!achievementView) {
        if (GameObject* view = OpenView("Views/Main/AchievementView")) {
            view->SetName("AchievementView");
            achievementView = view;
        }
    }
    if (!achievementView) return;
    achievementView->SetActive(true);
    const auto screen = Port<AchievementScreen>::On(achievementView.get());
    // Runs at each opening, for a reused view as well as a new one.
    screen->InitView();
    screen->SetMainCanvas(&hud_);
}
