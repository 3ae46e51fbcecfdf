/*
 * Runs the open shop: the balance, the two tabs and the line naming the chosen item. Awake hooks
 * both lists, so a pick goes through ShowChosenSkin or ShowChosenEquipment to the common
 * ShowChosen; switching tabs takes the same path with the list's current index. A watched video
 * adds diamonds at once and redraws the number later.
 */
#include "rewards/shop_canvas_controller.h"

#include <array>
#include <string>

#include "app/term_format.h"
#include "core/constants.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/hud_ports.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"
#include "game/video_button.h"
#include "rewards/shop_item_list_view.h"
#include "services/data_log.h"

// The callbacks hold a Ref and test it, so a pick that arrives after the shop is gone does
// nothing.
void ShopCanvasController::Awake() {
    const engine::Ref<ShopCanvasController> self(this);
    if (auto* list = skinList ? skinList->GetComponent<ShopSkinListView>() : nullptr) {
        list->onChosen = [self](int index) {
            if (self) self->ShowChosenSkin(index);
        };
    }
    if (auto* list = equipList ? equipList->GetComponent<ShopEquipListView>() : nullptr) {
        list->onChosen = [self](int index) {
            if (self) self->ShowChosenEquipment(index);
        };
    }
}

void ShopCanvasController::Start() {
    ads_ = Port<RewardVideo>::InScene(world());
    RefreshDiamonds();
    // The skins first, unless a tab was chosen before the shop started.
    if (tab_ < 0) ShowSkins();
    // The free-diamonds button waits, disabled, until a video is ready.
    StartCoroutine(VideoButton::EnableWhenReady(ads_, freeAdsBtn));
    DataLog::LogOpenShopView();
}

void ShopCanvasController::OnDestroy() { world().resources().UnloadUnusedAssets(); }

// The number shown is a copy, so a change of the balance needs another call to appear here.
void ShopCanvasController::RefreshDiamonds() {
    diamondCount = Constants::GetDiamondCount();
    if (diamondNumText) diamondNumText->text = std::to_string(diamondCount);
}

void ShopCanvasController::ClickFreeAdsBtn() { BindReward(*ads_, "Shop", this, &ShopCanvasController::OnVideoWatched); }

// The diamonds are added before the wait, so closing the shop early loses none. From 100, the
// label stays at 100 for 0.8 seconds and then shows 120.
void ShopCanvasController::OnVideoWatched() {
    Port<CollectEffect>::On(world().Instantiate("Views/Main/CollectEffectView", &transform()))
        ->StartCollectEffect(1, nullptr);
    Constants::AddDiamondCount(FreeDiamonds);
    StartCoroutine(RedrawLater());
}

engine::Routine ShopCanvasController::RedrawLater() {
    co_await engine::WaitForSeconds(BalanceRedrawDelay);
    RefreshDiamonds();
}

// Switching is not a pick, so the chosen name is refreshed here from the list's own index.
void ShopCanvasController::ShowSkins() {
    SetShown(skinList, true);
    SetShown(equipList, false);
    MarkTab(0);
    if (const auto* list = skinList ? skinList->GetComponent<ShopSkinListView>() : nullptr) ShowChosenSkin(list->selectedIndex);
}

void ShopCanvasController::ShowEquipment() {
    SetShown(skinList, false);
    SetShown(equipList, true);
    MarkTab(1);
    if (const auto* list = equipList ? equipList->GetComponent<ShopEquipListView>() : nullptr) {
        ShowChosenEquipment(list->selectedIndex);
    }
}

// An index outside the list, such as -1, leaves the old text standing.
void ShopCanvasController::ShowChosenSkin(int index) {
    const auto* list = skinList ? skinList->GetComponent<ShopSkinListView>() : nullptr;
    if (list && index >= 0 && index < list->count()) ShowChosen(list->Data[static_cast<size_t>(index)].name);
}

void ShopCanvasController::ShowChosenEquipment(int index) {
    const auto* list = equipList ? equipList->GetComponent<ShopEquipListView>() : nullptr;
    if (list && index >= 0 && index < list->count()) ShowChosen(list->Data[static_cast<size_t>(index)].name);
}

void ShopCanvasController::ShowChosen(const std::string& name) {
    if (chosenText) chosenText->text = FormatTerm("Shop_Chosen", name);
}

// Setting tab_ also tells Start that a tab was already chosen. The array order has to match the
// indices, skins 0 and equipment 1.
void ShopCanvasController::MarkTab(int tab) {
    tab_ = tab;
    const std::array<engine::Button*, 2> tabs{skinTab.get(), equipTab.get()};
    HudWidgets::ShowChosen(tabs, tab);
}

// The shop closes even when there is no HUD to redraw.
void ShopCanvasController::ClickClose() {
    if (engine::GameObject* canvas = world().Find("Canvas")) {
        if (auto* hud = canvas->GetComponent<MainCanvasController>()) hud->RefreshDiamond();
    }
    world().Destroy(&gameObject());
}
