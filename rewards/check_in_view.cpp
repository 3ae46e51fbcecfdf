/*
 * Lays out seven check-in days and lets the one that is due be claimed, plainly or doubled by a
 * video. Start reads the login-day count, marks the cells and keeps the due one in nowCanCheck.
 * Both buttons end in Claim, which empties nowCanCheck before paying, so a second call does
 * nothing. The claimed item closes the view later, from its payout callback.
 */
#include "rewards/check_in_view.h"

#include <array>
#include <string>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"
#include "rewards/check_in_item.h"
#include "rewards/my_achievement_helper.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

// The diamonds of days 1 to 7.
constexpr std::array<int, 7> kDayRewards{10, 15, 20, 30, 40, 50, 100};
// Leaves a gap of 20 between cells 200 wide.
constexpr float kCellStep = 220.0f;

}  // namespace

void CheckInView::Start() {
    ads_ = Port<RewardVideo>::InScene(world());
    SetText(titleText, MyLanguageHelper::GetI2Text("SignIn"));
    // The day test first: it starts a new cycle after a full one, which the count must show.
    const bool canCheck = MyAchievementHelper::IsKeepLoginDay();
    keepCheckInDays = MyAchievementHelper::KeepLoginDays();
    for (std::size_t i = 0; i < checkInItems.size(); ++i) {
        CheckInItem* item = checkInItems[i].get();
        if (!item) continue;
        item->checkInView = this;
        const int index = static_cast<int>(i);
        // The number of claimed days is also the index of the next cell: with 2 claimed, indexes 0
        // and 1 are ticked and index 2, day 3, is next. If today's claim is already made, that
        // cell stays unticked and shut.
        const bool today = index == keepCheckInDays;
        item->SetClaimable(today && canCheck);
        item->SetChecked(index < keepCheckInDays);
        if (today && canCheck) nowCanCheck = item;
        // Bound to the view's handler, not the item's own, so a tap on a cell passes through Claim
        // and its guard, and pays the day held in nowCanCheck.
        if (item->thisButton) BindClick(*item->thisButton, this, &CheckInView::CheckBtnClick);
    }
    SetShown(dailyBonusPanel, true);
    SetText(dailyBonusText, std::to_string(dailyBonus));
    if (checkBtn) checkBtn->interactable = static_cast<bool>(nowCanCheck);
    if (nowCanCheck) {
        // Watches for a video just while a day is open to claim; otherwise the button is shut for
        // good.
        adsCheck_ = StartCoroutine(VideoButton::EnableWhenReady(ads_, adsBtn));
    } else if (adsBtn) {
        adsBtn->interactable = false;
    }
    if (adsBtn) SetText(ChildOf(adsBtn.get(), "Text"), FormatTerm("MultipleStr", "2"));
}

void CheckInView::CheckBtnClick() { Claim(false); }

void CheckInView::ClickAdsBtn() {
    if (!nowCanCheck || !ads_->IsAdsReady(2)) return;
    // Stopped before the button is disabled, so the watcher cannot enable it again while the video
    // is showing.
    adsCheck_.Stop();
    if (adsBtn) adsBtn->interactable = false;
    // ShowAdsSucc claims the day doubled. The other callback just closes the calendar and leaves
    // the day unclaimed.
    ads_->ShowRewardVideo("CheckIn", WhileAlive(this, &CheckInView::ShowAdsSucc),
                          WhileAlive(this, &CheckInView::Close));
}

void CheckInView::ShowAdsSucc() { Claim(true); }

void CheckInView::Claim(bool isDouble) {
    if (!nowCanCheck) return;
    CheckInItem& item = *nowCanCheck;
    // Emptied before anything is paid: a late video answer or a second tap then stops at the test
    // above.
    nowCanCheck = nullptr;
    adsCheck_.Stop();
    if (checkBtn) checkBtn->interactable = false;
    if (adsBtn) adsBtn->interactable = false;
    // The bonus is not doubled by a video: day 3 brings 250 + 20 plainly and 250 + 2 * 20 = 290
    // with one. It is credited here directly, apart from the item's collect effect.
    Constants::AddDiamondCount(dailyBonus);
    item.CheckBtnClick(isDouble);
}

void CheckInView::Close() {
    // Set, not added: 4 left become 10, not 14. The close button, the video's second callback and
    // the finished payout all come through here, so the refill does not depend on a claim.
    Constants::SetTodayFreeRewardNum(FreeRewardsRefill);
    PopupDialog::Close(gameObject());
}

GameObject& CheckInView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "CheckInView");
    auto* view = root.AddComponent<CheckInView>();
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", {960.0f, 1180.0f});
    GameObject& face = *frame.face;
    view->titleText = frame.title;
    BindClick(*frame.closeBtn, view, &CheckInView::Close);
    // Days 1 to 4 on the first row, 5 to 7 centred under them.
    for (std::size_t i = 0; i < kDayRewards.size(); ++i) {
        const bool firstRow = i < 4;
        // Columns are counted from the centre. The first row runs from -1.5 to 1.5, so x goes from
        // -330 to 330; the second runs from -1 to 1, so x goes from -220 to 220.
        const float column = firstRow ? static_cast<float>(i) - 1.5f : static_cast<float>(i - 4) - 1.0f;
        const engine::vec2 at{column * kCellStep, firstRow ? -140.0f : -410.0f};
        view->checkInItems.emplace_back(&CheckInItem::Build(face, static_cast<int>(i) + 1, kDayRewards[i], at));
    }
    GameObject& bonus = W::Child(face, "DailyBonus", {0.5f, 0.0f}, {0.0f, 230.0f}, {700.0f, 110.0f});
    W::Gradient(bonus, Look::Rgb(0x1B2757), Look::Rgb(0x141C45), 55.0f).raycastTarget = false;
    W::Label(bonus, "Label", MyLanguageHelper::GetI2Text("CheckIn_DailyBonus"), Look::TextBody, Look::White(),
             {0.0f, 0.5f}, {40.0f, 0.0f}, {380.0f, 80.0f}, engine::TextAnchor::MiddleLeft);
    W::Picture(W::Child(bonus, "DiamondImg", {1.0f, 0.5f}, {-200.0f, 0.0f}, engine::vec2(70.0f)), "UI/Icons/Diamond",
               Look::Diamond())
        .raycastTarget = false;
    view->dailyBonusText = &W::Label(bonus, "NumText", "", Look::TextTitle, Look::White(), {1.0f, 0.5f},
                                     {-40.0f, 0.0f}, {150.0f, 80.0f}, engine::TextAnchor::MiddleRight, true);
    view->dailyBonusPanel = &bonus;
    view->checkBtn = &PopupDialog::ActionButton(face, "CheckBtn", {-210.0f, 60.0f},
                                                MyLanguageHelper::GetI2Text("Collect"), false);
    BindClick(*view->checkBtn, view, &CheckInView::CheckBtnClick);
    view->adsBtn = &PopupDialog::ActionButton(face, "AdsBtn", {210.0f, 60.0f}, "", true);
    view->adsBtn->interactable = false;
    VideoButton::MarkPlay(*view->adsBtn);
    BindClick(*view->adsBtn, view, &CheckInView::ClickAdsBtn);
    return root;
}
