/*
 * Lights the offers in an endless coroutine and pays for watched videos. Begin has to run before
 * anything else here, because it fills the two ports that the cycle and the Show methods use
 * without a check. The Show methods bind their reward callbacks to the HUD component rather than
 * to this object. Coins and diamonds are then paid through the collect effect in HudPopups.
 */
#include "game/hud_offers.h"

#include <cmath>

#include "core/buffs.h"
#include "core/clamp_to_int.h"
#include "core/game_data_manager.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"

using engine::GameObject;

namespace {

constexpr int kBonusSeconds = 300;
constexpr int kBonusBarRestart = -70;
// A level-up pays 900 seconds of production through LevelUpAdsSucc and 180 through
// ShowLevelUpDefaultAds.
constexpr int kLevelUpVideoSeconds = 900;
constexpr int kLevelUpSeconds = 180;
constexpr int kShopSmallDiamonds = 20;

}  // namespace

HudOffers::HudOffers(MainCanvasController& hud) : hud_(hud) {}

void HudOffers::Begin() {
    idleAdsManager = Port<BonusCountdown>::InScene(hud_.world());
    ads = Port<RewardVideo>::InScene(hud_.world());
    hud_.StartCoroutine(OfferCycle());
}

void HudOffers::SetBonusBarHighlight(bool shown) {
    GameObject* image = ChildOf(bonusBarBtn.get(), "Image");
    if (auto* animator = image ? image->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(shown);
    SetShown(ChildOf(bonusBarBtn.get(), "Shine"), shown);
}

// A pass takes five seconds, or ten while the bonus bar is up, since both waits then run. The
// bar's highlight lasts for the first wait only, but its red point stays on.
engine::Routine HudOffers::OfferCycle() {
    co_await engine::WaitForSeconds(IntervalWait_5);
    for (;;) {
        if (!isShowBonusBar && idleAdsManager->ShouldShowBonusBar()) {
            isShowBonusBar = true;
            SetBonusBarHighlight(true);
            SetShown(ChildOf(bonusBarBtn.get(), "RedPoint"), true);
        }
        if (isShowBonusBar) {
            co_await engine::WaitForSeconds(IntervalWait_5);
            SetBonusBarHighlight(false);
        }
        // One offer is considered per pass, auto-tap or boost. If the chosen one is already
        // running, no red point is lit in that pass.
        if (engine::Random::Range(0, 2) == 1) {
            if (Buffs::GetAutoLeftTime() <= 0 && ads->IsAdsReady(2)) {
                SetShown(ChildOf(hud_.buffs.clickFireBtn.get(), "RedPoint"), true);
            }
        } else if (Buffs::GetBoostLeftTime() <= 0) {
            SetShown(ChildOf(hud_.buffs.boostBtn.get(), "Circle/RedPoint"), true);
        }
        co_await engine::WaitForSeconds(IntervalWait_5);
    }
}

// Clearing the flag lets the cycle raise the bar again once the countdown allows it.
void HudOffers::ResetBonusBarTime(int time) {
    idleAdsManager->RestBonusBarTime(time);
    isShowBonusBar = false;
    SetBonusBarHighlight(false);
    SetShown(ChildOf(bonusBarBtn.get(), "RedPoint"), false);
}

void HudOffers::ShowBonusAds() { BindReward(*ads, "Bonus", &hud_, &MainCanvasController::BonusAdsSucc); }

void HudOffers::BonusAdsSucc() {
    if (GameDataManager* production = hud_.Production()) {
        // The product is formed in float, so it cannot overflow an int before the clamp. A
        // multiplier of 1.5 and a product of 10 pay 1.5 * 10 * 300 = 4500.
        const float amount = production->moneyBonusMulti * static_cast<float>(production->GetAllAtomProduct()) *
                             static_cast<float>(kBonusSeconds);
        hud_.ShowCoinEffect(ClampToInt(std::trunc(amount)));
    }
    // Runs even when there is no production manager to pay from.
    ResetBonusBarTime(kBonusBarRestart);
}

void HudOffers::ShowBoostAds() { BindReward(*ads, "Boost", &hud_, &MainCanvasController::BoostAdsSucc); }

void HudOffers::ShowAutoTapAds() { BindReward(*ads, "AutoTap", &hud_, &MainCanvasController::StartAutoTap); }

void HudOffers::ShowShopSmallAds() { BindReward(*ads, "Shop", &hud_, &MainCanvasController::ShopSmallAdsSucc); }

void HudOffers::ShopSmallAdsSucc() {
    // The callback runs when the effect ends, so it keeps only the world and looks the HUD up
    // again. If the canvas or its HUD is missing by then, no diamonds are added.
    engine::World* world = &hud_.world();
    hud_.popups.PlayCollectEffect(HudPopups::DiamondEffect, [world] {
        GameObject* canvas = world->Find("Canvas");
        auto* hud = canvas ? canvas->GetComponent<MainCanvasController>() : nullptr;
        if (hud) hud->AddDiamond(kShopSmallDiamonds);
    });
}

void HudOffers::ShowLevelUpRewardAds() {
    BindReward(*ads, "LevelUp", &hud_, &MainCanvasController::LevelUpAdsSucc,
               &MainCanvasController::ShowLevelUpDefaultAds);
}

void HudOffers::LevelUpAdsSucc() {
    // The amount is fixed before ChangeLevelView runs, so a level change cannot alter it.
    hud_.ShowCoinEffect(hud_.ProductionTimes(kLevelUpVideoSeconds));
    hud_.ChangeLevelView();
}

void HudOffers::ShowLevelUpDefaultAds() {
    hud_.ShowCoinEffect(hud_.ProductionTimes(kLevelUpSeconds));
    hud_.ChangeLevelView();
}
