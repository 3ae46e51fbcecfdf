/*
 * Drives the open shop: Start finds the video port, draws the balance, shows the skins and begins
 * waiting for a video. A watched video adds to the stored balance at once, and the label follows
 * later from that stored value.
 */
#include "rewards/shop_canvas_controller.h"

#include <string>

#include "core/constants.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/hud_ports.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"
#include "game/video_button.h"
#include "services/data_log.h"

void ShopCanvasController::Start() {
    ads_ = Port<RewardVideo>::InScene(world());
    RefreshDiamonds();
    ShowSkins();
    // The free-diamonds button waits, disabled, until a video is ready.
    StartCoroutine(VideoButton::EnableWhenReady(ads_, freeAdsBtn));
    DataLog::LogOpenShopView();
}

void ShopCanvasController::OnDestroy() { world().resources().UnloadUnusedAssets(); }

void ShopCanvasController::RefreshDiamonds() {
    diamondCount = Constants::GetDiamondCount();
    if (diamondNumText) diamondNumText->text = std::to_string(diamondCount);
}

// Only connects OnVideoWatched to the video's reward; no diamonds are added here.
void ShopCanvasController::ClickFreeAdsBtn() { BindReward(*ads_, "Shop", this, &ShopCanvasController::OnVideoWatched); }

void ShopCanvasController::OnVideoWatched() {
    Port<CollectEffect>::On(world().Instantiate("Views/Main/CollectEffectView", &transform()))
        ->StartCollectEffect(1, nullptr);
    Constants::AddDiamondCount(FreeDiamonds);
    // The stored balance already includes the 20 diamonds; just the number on screen waits 0.8
    // seconds while the collect effect plays.
    StartCoroutine(RedrawLater());
}

engine::Routine ShopCanvasController::RedrawLater() {
    co_await engine::WaitForSeconds(BalanceRedrawDelay);
    RefreshDiamonds();
}

void ShopCanvasController::ShowSkins() {
    SetShown(skinList, true);
    SetShown(equipList, false);
}

void ShopCanvasController::ShowEquipment() {
    SetShown(skinList, false);
    SetShown(equipList, true);
}

void ShopCanvasController::ClickClose() {
    // The HUD keeps its own balance display, so it is redrawn here before the shop goes; without a
    // HUD the shop still closes.
    if (engine::GameObject* canvas = world().Find("Canvas")) {
        if (auto* hud = canvas->GetComponent<MainCanvasController>()) hud->RefreshDiamond();
    }
    world().Destroy(&gameObject());
}
