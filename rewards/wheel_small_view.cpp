/*
 * Runs a single spin that pays diamonds or atoms and then ends the level-up. The base class calls
 * PreparePrize while it builds the sectors and OnLanded when the wheel stops; the buttons lead
 * from ClickStartLottery through GetPrizeBtnClick to Finish. Three flags keep the order: spun_
 * allows one spin, startLottery blocks payout and closing during the turn, and done_ stops a
 * second payout.
 */
#include "rewards/wheel_small_view.h"

#include <cstdint>
#include <cstdlib>

#include "app/my_language_helper.h"
#include "core/clamp_to_int.h"
#include "core/game_data_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/hud_widgets.h"
#include "game/hud_popups.h"
#include "game/popup_dialog.h"
#include "rewards/diamond_payout.h"

using engine::GameObject;

namespace {

constexpr int kLastSector = 7;

}  // namespace

int WheelSmallView::AtomPrize(int production, std::size_t index) {
    // The index is made signed before the subtraction, which would otherwise wrap below sector 7.
    // Sector 0 gives 180 + 7 * 60 = 600 seconds and sector 6 gives 240, so a production of 100
    // makes 60000 or 24000 atoms.
    const std::int64_t seconds = 180 + std::llabs(static_cast<long long>(index) - kLastSector) * 60;
    return ClampToInt(static_cast<double>(static_cast<std::int64_t>(production) * seconds));
}

void WheelSmallView::PreparePrize(std::size_t index, PrizeItem& prize) {
    if (prize.prizeType != PrizeType::Energy) return;
    // Stored in the prize list itself, so label, panel and payout use the same amount; without
    // game data it is 0.
    prize.prizeNum = AtomPrize(gameDataManager ? gameDataManager->GetAllAtomProduct() : 0, index);
}

void WheelSmallView::ClickStartLottery() {
    if (spun_) return;
    spun_ = true;
    if (startBtn) startBtn->interactable = false;
    StartLottery();
}

void WheelSmallView::OnLanded() {
    ShowPrizePanel();
    if (getPrizeBtn) getPrizeBtn->interactable = true;
}

void WheelSmallView::GetPrizeBtnClick() {
    if (!spun_ || startLottery || done_) return;
    if (getPrizeBtn) getPrizeBtn->interactable = false;
    const PrizeItem& prize = NowPrize();
    if (prize.prizeType == PrizeType::Energy) {
        if (gameDataManager) gameDataManager->AddAtom(prize.prizeNum);
        mainCanvasController->PlayCollectEffect(HudPopups::CoinEffect, nullptr);
    } else {
        PayDiamonds(mainCanvasController, prize.prizeNum, nullptr);
    }
    Finish();
}

void WheelSmallView::CloseBtnClick() {
    if (startLottery || done_) return;
    // Closed once the prize shows, the prize is taken rather than lost.
    if (spun_) {
        GetPrizeBtnClick();
        return;
    }
    PayDiamonds(mainCanvasController, CloseDiamonds, nullptr);
    Finish();
}

void WheelSmallView::Finish() {
    if (done_) return;
    // Set first, so a further click finds the wheel finished and cannot raise the level twice.
    done_ = true;
    mainCanvasController->ShowLevelLotteryEnd();
    DestroyView();
}

GameObject& WheelSmallView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "WheelSmallView");
    auto* view = root.AddComponent<WheelSmallView>();
    // The weights add up to 100: 65 for atoms, 35 for diamonds. This list must be filled before
    // Start makes the sectors from it.
    view->prizeItemsData = {{PrizeType::Energy, 0, 15.0f},  {PrizeType::Diamond, 5, 15.0f},
                            {PrizeType::Energy, 0, 15.0f},  {PrizeType::Diamond, 10, 10.0f},
                            {PrizeType::Energy, 0, 15.0f},  {PrizeType::Diamond, 20, 5.0f},
                            {PrizeType::Energy, 0, 20.0f},  {PrizeType::Diamond, 50, 5.0f}};
    const WheelFace::Parts frame = BuildWheelFrame(root, *view, MyLanguageHelper::GetI2Text("LevelUp"));
    view->startBtn = &PopupDialog::ActionButton(*frame.lotteryView, "StartBtn", {0.0f, 70.0f},
                                                MyLanguageHelper::GetI2Text("Wheel_Spin"), true);
    BindClick(*view->startBtn, view, &WheelSmallView::ClickStartLottery);
    view->getPrizeBtn = &PopupDialog::ActionButton(*frame.prizeView, "GetPrizeBtn", {0.0f, 70.0f},
                                                   MyLanguageHelper::GetI2Text("Collect"), true);
    BindClick(*view->getPrizeBtn, view, &WheelSmallView::GetPrizeBtnClick);
    return root;
}
