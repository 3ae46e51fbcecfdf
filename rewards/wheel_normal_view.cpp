/*
 * Runs the wheel pop-up from opening to payment. Start offers either the free spin or a video
 * spin; both lead to StartLottery, then OnLanded shows the prize and PayPrize pays it and closes
 * the view. While startLottery is set, spin taps and closing are ignored; isFreeStart tells that
 * the free spin is due, and landed_ with paid_ tells whether a prize is still owed. The day's
 * count of video spins is kept in PlayerPrefs together with its date, while FreeSpinClock keeps
 * the free spin's wait.
 */
#include "rewards/wheel_normal_view.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "core/clamp_to_int.h"
#include "core/date_tools.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "rewards/diamond_payout.h"
#include "game/video_button.h"
#include "rewards/free_spin_clock.h"

using engine::GameObject;
using engine::PlayerPrefs;
using W = HudWidgets;

namespace {

std::string Today() { return std::to_string(DateTools::LocalDay(DateTools::GetTimeStamp(1))); }

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
    if (button) button->interactable = enabled;
}

}  // namespace

int WheelNormalView::GetFreePrizeSeconds() { return FreeSpinClock::SecondsLeft(FreeSpinSeconds); }

// Returns how many video spins are used today, from 0 to giftNumber. Asking also resets: when the
// stored day is not today, the count goes back to 0 and today is stored.
int WheelNormalView::JudgeResetGiftNumber() {
    // Whole local dates: a video spin on the 5th of one month does not count on the 5th of the next.
    if (PlayerPrefs::GetString(SHOWAD_LASTTIME) != Today()) {
        PlayerPrefs::SetString(SHOWAD_LASTTIME, Today());
        PlayerPrefs::SetInt(GIFT_NUMBER, 0);
    }
    return std::clamp(PlayerPrefs::GetInt(GIFT_NUMBER, 0), 0, giftNumber);
}

void WheelNormalView::Start() {
    WheelView::Start();
    // The spin and doubling handlers use ads_ without a null check, so it is fetched before any of
    // them can run.
    ads_ = Port<RewardVideo>::InScene(world());
    countdown_ = StartCoroutine(FreeCountdown());
    const bool free = GetFreePrizeSeconds() == 0;
    Show(lotteryBtn, free);
    Enable(lotteryBtn, free);
    Show(adLotteryBtn, !free);
    Enable(getPrizeBtn, true);
    const int used = JudgeResetGiftNumber();
    RedrawAdFreeText(used);
    if (used < giftNumber) {
        adsCheck_ = StartCoroutine(VideoButton::EnableWhenReady(ads_, adLotteryBtn));
    } else {
        Enable(adLotteryBtn, false);
        Show(adLotteryBtn, false);
        Show(lotteryBtn, true);
    }
    // Overrides the branch above while the wait lasts: with all video spins used and 90 seconds
    // left, neither spin button shows, only the countdown. FreeSpinReady brings the free button
    // back.
    if (GetFreePrizeSeconds() > 0) Show(lotteryBtn, false);
    if (getPrizeBtn) SetText(ChildOf(getPrizeBtn.get(), "Text"), FormatTerm("MultipleStr", "2"));
}

void WheelNormalView::RedrawAdFreeText(int used) {
    // With a giftNumber of 5 and 2 spins used, the count reads (3/5): spins left, not spins used.
    SetText(adFreeText, fmt::format("{0} ({1}/{2})", MyLanguageHelper::GetI2Text("Free"), giftNumber - used, giftNumber));
}

void WheelNormalView::FreeSpinReady() {
    isFreeStart = true;
    SetShown(nextFreeTimeBar, false);
    Show(lotteryBtn, true);
    // If the wait ends during a spin, the button appears but stays disabled until OnLanded enables
    // it from isFreeStart.
    Enable(lotteryBtn, !startLottery);
    // The free spin comes first; the video spins wait until it is used.
    Show(adLotteryBtn, false);
}

// When no wait is left the loop is skipped and the free spin is offered without a delay.
engine::Routine WheelNormalView::FreeCountdown() {
    int left = GetFreePrizeSeconds();
    SetText(prizeTimeText, FreeSpinClock::MinutesSeconds(left));
    SetShown(nextFreeTimeBar, left > 0);
    while (left > 0) {
        co_await engine::WaitForSeconds(1.0);
        // Read again each second: the clock decides, not the seconds this screen has counted.
        left = GetFreePrizeSeconds();
        SetText(prizeTimeText, FreeSpinClock::MinutesSeconds(left));
    }
    FreeSpinReady();
}

void WheelNormalView::LotteryBtnClick() {
    if (!isFreeStart || startLottery) return;
    // Saved before the wheel turns, so the spin counts as used even if the view goes away before
    // landing.
    FreeSpinClock::SaveFreeSpin();
    isFreeStart = false;
    Enable(lotteryBtn, false);
    Enable(adLotteryBtn, false);
    StartLottery();
}

void WheelNormalView::AdsLotteryBtnClick() {
    // The count is judged again at the tap, so a pop-up left open past midnight gets the new day's
    // spins.
    if (startLottery || JudgeResetGiftNumber() >= giftNumber || !ads_->IsAdsReady(2)) return;
    Enable(adLotteryBtn, false);
    // Nothing is counted or spun yet: that waits for the success callback. The other callback
    // closes the view.
    ads_->ShowRewardVideo("Wheel", WhileAlive(this, &WheelNormalView::AdsLotterySucc),
                          WhileAlive(this, &WheelNormalView::CloseBtnClick));
}

void WheelNormalView::AdsLotterySucc() {
    // The judging must come before the write, as it may reset the count. If the day changed during
    // the video, a stored 3 becomes 0 and 1 is saved. The min keeps the count from passing
    // giftNumber.
    const int used = std::min(JudgeResetGiftNumber() + 1, giftNumber);
    PlayerPrefs::SetInt(GIFT_NUMBER, used);
    PlayerPrefs::SetString(SHOWAD_LASTTIME, Today());
    RedrawAdFreeText(used);
    Enable(adLotteryBtn, false);
    Enable(lotteryBtn, false);
    StartLottery();
}

void WheelNormalView::OnLanded() {
    // From here on a prize is owed, and closing the view pays it.
    landed_ = true;
    Enable(lotteryBtn, isFreeStart);
    ShowPrizePanel();
    if (getPrizeBtn) VideoButton::ShowReadiness(*ads_, *getPrizeBtn);
}

void WheelNormalView::GetPrizesBtnClick() {
    // Disabled before the video is asked for, so a second tap cannot start another one.
    Enable(getPrizeBtn, false);
    if (paid_ || !ads_->IsAdsReady(2)) return;
    // No second callback is given, so without a success the panel stays open and the take button
    // still pays the single prize.
    ads_->ShowRewardVideo("Wheel", WhileAlive(this, &WheelNormalView::DoublePrize), nullptr);
}

void WheelNormalView::DoublePrize() { PayPrize(2); }

void WheelNormalView::ShowPrizeCloseBtnClick() {
    Enable(getPrizeBtn, false);
    PayPrize(1);
}

void WheelNormalView::PayPrize(int times) {
    // One payment per spin, whichever of the take button and the doubling video comes first.
    if (paid_) return;
    // Must be set before CloseBtnClick below, which would otherwise find the prize unpaid and call
    // back into this method without end.
    paid_ = true;
    // The callback holds its own copy of the port instead of the view, which is closed right
    // after.
    const Port<OfferHud> hud = mainCanvasController;
    // Multiplied as a double and then clamped, so a large prize cannot overflow an int. A doubled
    // prize of 100 pays 200.
    PayDiamonds(hud, ClampToInt(static_cast<double>(NowPrize().prizeNum) * times), [hud] { hud->RefreshWheelRedPoint(); });
    CloseBtnClick();
}

void WheelNormalView::CloseBtnClick() {
    if (startLottery) return;
    // Closed once the prize shows, the prize is taken rather than lost.
    if (landed_ && !paid_) {
        // PayPrize calls this method again with paid_ set, and that inner call destroys the view,
        // so this one must stop here.
        PayPrize(1);
        return;
    }
    mainCanvasController->RefreshWheelRedPoint();
    DestroyView();
}

GameObject& WheelNormalView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "WheelNormalView");
    auto* view = root.AddComponent<WheelNormalView>();
    // The amounts rise from 5 to 100 diamonds while the third figures fall from 25 to 4 and add up
    // to 100.
    view->prizeItemsData = {{PrizeType::Diamond, 5, 25.0f},  {PrizeType::Diamond, 10, 20.0f},
                            {PrizeType::Diamond, 15, 15.0f}, {PrizeType::Diamond, 20, 12.0f},
                            {PrizeType::Diamond, 30, 10.0f}, {PrizeType::Diamond, 50, 8.0f},
                            {PrizeType::Diamond, 80, 6.0f},  {PrizeType::Diamond, 100, 4.0f}};
    const WheelFace::Parts frame = BuildWheelFrame(root, *view, MyLanguageHelper::GetI2Text("Hud_Wheel"));
    GameObject& lottery = *frame.lotteryView;
    view->lotteryBtn = &PopupDialog::ActionButton(lottery, "LotteryBtn", {0.0f, 70.0f},
                                                  MyLanguageHelper::GetI2Text("Free"), true);
    BindClick(*view->lotteryBtn, view, &WheelNormalView::LotteryBtnClick);
    // Both spin buttons take the same place, so Start and FreeSpinReady must keep only one of them
    // shown.
    view->adLotteryBtn = &PopupDialog::ActionButton(lottery, "AdLotteryBtn", {0.0f, 70.0f},
                                                    MyLanguageHelper::GetI2Text("Watch_Video"), true);
    BindClick(*view->adLotteryBtn, view, &WheelNormalView::AdsLotteryBtnClick);
    VideoButton::MarkPlay(*view->adLotteryBtn);
    view->adFreeText = &VideoButton::FreeCountLabel(*view->adLotteryBtn, "AdFreeText");
    view->adFreeText->gameObject().SetActive(true);
    GameObject& bar = W::Child(lottery, "NextFreeTimeBar", {0.5f, 0.0f}, {0.0f, 250.0f}, {420.0f, 70.0f});
    view->nextFreeTimeBar = &bar;
    view->prizeTimeText = &W::PlatedLabel(bar, "PrizeTimeText", "00:00:00", Look::TextBody, Look::White(),
                                          {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 70.0f});
    GameObject& prize = *frame.prizeView;
    // The label is left empty because Start writes the doubling text into the button's "Text"
    // child.
    view->getPrizeBtn = &PopupDialog::ActionButton(prize, "GetPrizeBtn", {210.0f, 70.0f}, "", true);
    VideoButton::MarkPlay(*view->getPrizeBtn);
    BindClick(*view->getPrizeBtn, view, &WheelNormalView::GetPrizesBtnClick);
    view->takePrizeBtn = &PopupDialog::ActionButton(prize, "TakeBtn", {-210.0f, 70.0f},
                                                    MyLanguageHelper::GetI2Text("Collect"), false);
    BindClick(*view->takePrizeBtn, view, &WheelNormalView::ShowPrizeCloseBtnClick);
    return root;
}
