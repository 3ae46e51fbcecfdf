/*
 * Offers a lump of production at once and holds the offer back while the bonus bar is still
 * counting. The amount is worked out on enabling, Start chooses between the buttons and a
 * countdown that ends by showing them, and both the payment and the video go through
 * mainCanvasController.
 */
#include "rewards/bonus_ads_view.h"

#include "app/my_language_helper.h"
#include "core/port.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "services/ad_ports.h"

using engine::GameObject;

void BonusAdsView::OnEnable() {
    const double multi = BonusMulti();
    // Widened before the multiplication, not after: 10,000,000 a second over 300 seconds is
    // 3,000,000,000, more than a 32-bit int holds.
    SetText(numText, PlusAmount(multi * static_cast<double>(static_cast<long long>(ProductionPerSecond()) * BonusSeconds)));
}

void BonusAdsView::Start() {
    OfferView::Start();
    SetText(titleText, MyLanguageHelper::GetI2Text("TimeMachine"));
    SetText(contentText, MyLanguageHelper::GetI2Text("Tip_6"));
    const Port<BonusCountdown> countdown = Port<BonusCountdown>::InScene(world());
    if (countdown->ShouldShowBonusBar()) {
        SetButtonsShown(true);
        return;
    }
    SetButtonsShown(false);
    StartCountdown(
        countdown->GetBonusTime(), [this](int left) { SetText(timerText, MinutesSeconds(left)); },
        [this] { SetButtonsShown(true); });
}

void BonusAdsView::Grant() {
    if (mainCanvasController) mainCanvasController->BonusAdsSucc();
}

void BonusAdsView::ShowVideo() {
    if (!mainCanvasController) return;
    mainCanvasController->ShowBonusAds();
    // Whatever the video's outcome, the bar starts counting again.
    mainCanvasController->ResetBonusBarTime(BonusBarRestart);
}

GameObject& BonusAdsView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "BonusAdsView");
    auto* view = root.AddComponent<BonusAdsView>();
    BuildOffer(root, *view, {.videoLabel = MyLanguageHelper::GetI2Text("Watch_Video")});
    return root;
}
