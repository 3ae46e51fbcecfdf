/*
 * Shows one calendar day and carries out its claim. CheckInView decides which day is open, sets
 * the tick and the button through SetChecked and SetClaimable, and calls CheckBtnClick. The item
 * then records the day and pays through the HUD, and the payout's callback closes the view.
 */
#include "rewards/check_in_item.h"

#include <string>

#include "app/look.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/hud_popups.h"
#include "rewards/check_in_view.h"
#include "rewards/diamond_payout.h"
#include "rewards/my_achievement_helper.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

const engine::vec2 kCellSize{200.0f, 250.0f};

}  // namespace

void CheckInItem::Awake() {
    if (!mainCanvasController) mainCanvasController = Port<OfferHud>::OnObject(world(), "Canvas");
}

void CheckInItem::Start() {
    // Build leaves both labels empty and sets the numbers after adding the component, so the texts
    // are filled in here.
    SetText(dayText, "DAY " + std::to_string(dayNumber));
    SetText(rewardText, std::to_string(rewardNumber));
}

void CheckInItem::SetChecked(bool checked) { SetShown(checkedImage, checked); }

void CheckInItem::SetClaimable(bool claimable) {
    if (thisButton) thisButton->interactable = claimable;
}

void CheckInItem::CheckBtnClick(bool isDouble) {
    // The claim is recorded before anything is paid, so a closed game never pays a day twice.
    MyAchievementHelper::SaveKeepLoginDay();
    SetChecked(true);
    SetClaimable(false);
    // The day is already recorded and ticked by now. Leaving here also skips the payout's
    // callback, so this path does not close the calendar.
    if (rewardType != 0) return;
    const Port<OfferHud> hud = mainCanvasController;
    engine::Ref<CheckInView> view = checkInView;
    // Doubling touches the diamonds alone: day 2's 15 become 30, while its atoms stay at
    // AtomSeconds of production. The callback captures hud and view rather than the item, and
    // tests view because the calendar may be gone when the effect ends.
    PayDiamonds(hud, rewardNumber * (isDouble ? 2 : 1), [hud, view] {
        hud->CheckOfflineMoneyEarning();
        if (view) view->Close();
    });
    // Paid straight away, without waiting for the diamonds to land.
    if (dayNumber == AtomDay) {
        hud->AddAtom(hud->ProductionTimes(AtomSeconds));
        hud->PlayCollectEffect(HudPopups::CoinEffect, nullptr);
    }
}

CheckInItem& CheckInItem::Build(GameObject& parent, int dayNumber, int rewardNumber, engine::vec2 position) {
    GameObject& cell = W::Child(parent, "Day" + std::to_string(dayNumber), {0.5f, 1.0f}, position, kCellSize);
    auto* item = cell.AddComponent<CheckInItem>();
    item->dayNumber = dayNumber;
    item->rewardNumber = rewardNumber;
    W::Gradient(cell, Look::Rgb(0x3A4FA0), Look::Rgb(0x26337A), 24.0f);
    item->dayText = &W::Label(cell, "DayText", "", Look::TextSmall, Look::White(), {0.5f, 1.0f}, {0.0f, -14.0f},
                              {kCellSize.x, 44.0f}, engine::TextAnchor::MiddleCenter, true);
    GameObject& icon = W::Child(cell, "DiamondImg", {0.5f, 0.5f}, {0.0f, 6.0f}, engine::vec2(90.0f));
    W::Picture(icon, "UI/Icons/Diamond", Look::Diamond()).raycastTarget = false;
    item->rewardText = &W::Label(cell, "RewardText", "", Look::TextBody, Look::White(), {0.5f, 0.0f}, {0.0f, 14.0f},
                                 {kCellSize.x, 50.0f}, engine::TextAnchor::MiddleCenter, true);
    // The claimed badge sits on the diamond's corner, clear of the day's name above it.
    GameObject& tick = W::Child(cell, "CheckedImage", {0.5f, 0.5f}, {44.0f, -26.0f}, engine::vec2(60.0f));
    W::Picture(tick, "UI/Circle", Look::Positive()).raycastTarget = false;
    W::Picture(W::Child(tick, "Star", {0.5f, 0.5f}, {0.0f, 0.0f}, engine::vec2(40.0f)), "UI/Icons/Star",
               Look::SpaceDeep())
        .raycastTarget = false;
    tick.SetActive(false);
    item->checkedImage = &tick;
    item->thisButton = cell.AddComponent<engine::Button>();
    // Stays shut until CheckInView::Start opens the day that is due.
    item->thisButton->interactable = false;
    return *item;
}
