/*
 * Shows what was earned during an absence and pays it into the balance of the HUD found on
 * "Canvas". Build assembles the dialog and binds its buttons, RefreshMoneyText hands it the amount
 * and the minutes away, and Start sets the captions and begins waiting for a video. Collect, the X
 * and both outcomes of a video end in Pay, where one flag keeps the amount from being credited
 * twice. Pay also closes the dialog, so what must follow it may not lean on this object.
 */
#include "game/offline_money_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "core/clamp_to_int.h"
#include "core/constants.h"
#include "core/haptic_manager.h"
#include "core/port.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/hud_popups.h"
#include "game/offer_hud.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"

using engine::GameObject;

namespace {

constexpr int kMinutesPerDay = 1440;
// One below the largest int, so the amount handed to the HUD never reaches the int maximum itself.
constexpr int kBalanceLimit = 2147483646;

// The HUD of either game, which the earnings are paid into.
Port<OfferHud> FindHud(engine::World& world) { return Port<OfferHud>::OnObject(world, "Canvas"); }

}  // namespace

// Whole days are split off first and the rest is shown as a clock: 1505 minutes leave 65 after one
// day, giving "1d. 01:05:00". Seconds are not tracked, hence the fixed ":00".
std::string OfflineMoneyView::AwayText(int minutes) {
    if (minutes >= kMinutesPerDay) {
        const int rest = minutes % kMinutesPerDay;
        return fmt::format("{0}d. {1:02}:{2:02}:00", minutes / kMinutesPerDay, rest / 60, rest % 60);
    }
    return fmt::format("{0:02}:{1:02}:00", minutes / 60, minutes % 60);
}

// Keeps the amount as well as showing it, since Pay multiplies this stored value later. The unit
// comes from the HUD, because the two games count their atoms differently.
void OfflineMoneyView::RefreshMoneyText(int _moneyCount, int _minuteCount) {
    moneyCount = _moneyCount;
    SetText(moneyText, "+" + Constants::FormatBigMoney(moneyCount, FindHud(world())->MoneyLevel()));
    SetText(awayMinuteText, AwayText(_minuteCount));
}

void OfflineMoneyView::Start() {
    if (closeBtn) closeBtn->interactable = true;
    SetText(titleText, MyLanguageHelper::GetI2Text("Welcome_Back"));
    SetText(tipText, MyLanguageHelper::GetI2Text("Tip_8"));
    SetText(getAdsText, fmt::format("{0} 3x", MyLanguageHelper::GetI2Text("Collect")));
    StartCoroutine(CheckAdsReady());
}

// Runs alongside the dialog until a video can be shown; only then does ClickGetBtn respond and the
// button start to pulse.
engine::Routine OfflineMoneyView::CheckAdsReady() {
    isAdsAvailable = false;
    if (!getAdsBtn) co_return;
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    engine::Routine ready = VideoButton::EnableWhenReady(Port<RewardVideo>::InScene(world()), getAdsBtn);
    co_await ready;
    // The button may have gone while the routine was suspended, so the earlier check no longer
    // holds.
    if (!getAdsBtn) co_return;
    isAdsAvailable = true;
    if (adsBtnAnimator) adsBtnAnimator->SetEnabled(true);
}

void OfflineMoneyView::Pay(int multiple) {
    if (paid_) return;
    paid_ = true;
    if (closeBtn) closeBtn->interactable = false;
    // Widened before multiplying: 1,000,000,000 times 3 does not fit an int, and the clamp below
    // turns it into 2147483646.
    const auto amount = static_cast<long long>(moneyCount) * multiple;
    const Port<OfferHud> hud = FindHud(world());
    hud->AddAtom(std::clamp(ClampToInt(static_cast<double>(amount)), 0, kBalanceLimit));
    // Credited already: the flight only shows it.
    hud->PlayCollectEffect(HudPopups::CoinEffect, nullptr);
    PopupDialog::Close(gameObject());
}

void OfflineMoneyView::VideoWatched() {
    // Taken before Pay, which closes the dialog. The diamonds are added by the callback when their
    // flight lands, and it captures only the HUD port, not this view.
    engine::World* world = &this->world();
    Pay(VideoMultiple);
    const Port<OfferHud> hud = FindHud(*world);
    hud->PlayCollectEffect(HudPopups::DiamondEffect, [hud] { hud->AddDiamond(VideoDiamonds); });
}

void OfflineMoneyView::ClickClose() {
    Pay(1);
    HapticManager::Vibrate(ImpactFeedback::Light);
}

// Both callbacks are tied to this view's life, so an outcome arriving after the dialog is gone
// calls nothing.
void OfflineMoneyView::ClickGetBtn() {
    HapticManager::Vibrate(ImpactFeedback::Light);
    if (!isAdsAvailable || paid_) return;
    const Port<RewardVideo> ads = Port<RewardVideo>::InScene(world());
    ads->ShowRewardVideo("Offline", WhileAlive(this, &OfflineMoneyView::VideoWatched),
                         WhileAlive(this, &OfflineMoneyView::VideoFailed));
}

GameObject& OfflineMoneyView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "OfflineMoneyView");
    auto* view = root.AddComponent<OfflineMoneyView>();
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", {900.0f, 760.0f});
    view->titleText = frame.title;
    view->tipText = &PopupDialog::BodyText(*frame.face, "TipText", "", -120.0f);
    view->moneyText = &PopupDialog::AmountLine(*frame.face, "MoneyText", -250.0f);
    view->awayMinuteText = &HudWidgets::Label(*frame.face, "AwayMinuteText", "00:00:00", Look::TextBody,
                                              Look::Atom(), {0.5f, 1.0f}, {0.0f, -360.0f}, {600.0f, 60.0f});
    engine::Button& collect = PopupDialog::ActionButton(*frame.face, "CloseBtnCollect", {-210.0f, 60.0f},
                                                        MyLanguageHelper::GetI2Text("Collect"), false);
    // closeBtn is the Collect button, not the X. Pay disables only this one; a late press on the X
    // is stopped by paid_.
    view->closeBtn = &collect;
    BindClick(collect, view, &OfflineMoneyView::ClickClose);
    BindClick(*frame.closeBtn, view, &OfflineMoneyView::ClickClose);
    engine::Button& video = PopupDialog::ActionButton(*frame.face, "GetAdsBtn", {210.0f, 60.0f}, "", true);
    // Starts disabled and without its pulse; CheckAdsReady brings both to life.
    video.interactable = false;
    VideoButton::MarkPlay(video);
    view->getAdsBtn = &video;
    view->getAdsText = video.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    auto* pulse = video.gameObject().AddComponent<engine::Animator>();
    pulse->SetIdle(engine::Animator::Pulse(1.06f, 0.9f));
    pulse->SetEnabled(false);
    view->adsBtnAnimator = pulse;
    BindClick(video, view, &OfflineMoneyView::ClickGetBtn);
    return root;
}
