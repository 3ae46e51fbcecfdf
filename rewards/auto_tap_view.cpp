/*
 * Shows the auto-tap offer, sells longer tapping time and hands the actual start of auto-tapping
 * to the HUD. Start picks one of three states from the time still running, and a countdown returns
 * the view to its normal state at zero. A press on the upgrade button pays and stores the new time
 * at once; a coroutine then moves the bar and refreshes the labels and the price. A flag blocks
 * further presses until that coroutine ends, so one purchase is animated at a time.
 */
#include "rewards/auto_tap_view.h"

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "app/ui_factory.h"
#include "core/buffs.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

constexpr float kFifth = 0.2f;
// Just under four fifths, so a fill of 0.8 that came out slightly low from float additions still
// counts as the tier's last step.
constexpr float kAlmostFull = 0.79f;
constexpr float kStepSeconds = 0.5f;
constexpr float kBackSeconds = 0.25f;
constexpr double kBackDelay = 0.2;
constexpr int kTapsPerSecond = 4;

}  // namespace

// A boundary value belongs to the tier it opens: 129 would still cost 30, while 130 costs 40 and
// becomes the base of a new bar.
AutoTapView::Tier AutoTapView::TierOf(int time) {
    if (time < 130) return {30, 90};
    if (time < 170) return {40, 130};
    if (time < 210) return {50, 170};
    return {60, 210};
}

// Updates the price and the five labels, and with isInit also places the fill. For 110 s the base
// is 90, so the labels run from 90s to 130s and the fill is 0.2 + 20 * 0.1 * 0.2 = 0.6. Without
// isInit the fill stays where an animation left it.
void AutoTapView::RefresAutoTimeBarView(bool isInit) {
    const Tier tier = TierOf(autoTime);
    upMoneyCount = tier.price;
    for (int i = 0; i < LabelCount; ++i) {
        SetText(autoTimeTexts[static_cast<size_t>(i)], fmt::format("{0}s", tier.base + StepSeconds * i));
    }
    if (isInit && progressImg) {
        progressImg->SetFillAmount(kFifth + static_cast<float>(autoTime - tier.base) * 0.1f * kFifth);
    }
}

// The bar refresh has to come before the price text and the button state, because it sets
// upMoneyCount, which both of them use.
void AutoTapView::RefreshAutoTime(bool isInit) {
    autoTime = Buffs::GetAutoTime();
    SetText(tipText, FormatCount("Tip_4", autoTime));
    RefresAutoTimeBarView(isInit);
    SetText(upMonetyText, std::to_string(upMoneyCount));
    if (upBtn) upBtn->interactable = autoTime < MAX_AUTO_TIME && Constants::CheckDiamondEnough(upMoneyCount);
    if (mainCanvasController) mainCanvasController->RefreshDiamond();
}

// Hides just the countdown's text and leaves its group active. Start uses this when nothing is
// running and again when a countdown ends.
void AutoTapView::ShowNormalView() {
    SetShown(timerText ? &timerText->gameObject() : nullptr, false);
    SetShown(adsText ? &adsText->gameObject() : nullptr, true);
    SetShown(adsTipText ? &adsTipText->gameObject() : nullptr, false);
}

void AutoTapView::Start() {
    OfferView::Start();
    SetText(titleText, MyLanguageHelper::GetI2Text("AutoTapBonus"));
    RefreshAutoTime(true);
    const int left = Buffs::GetAutoLeftTime();
    const int t = Buffs::GetAutoTime();
    // The countdown sits in the buttons' place here, so the group stays.
    SetShown(timerGo, true);
    const auto show = [this](int seconds) { SetText(timerText, MinutesSeconds(seconds)); };
    if (left < 1) {
        ShowNormalView();
    } else if (2 * t >= left) {
        // At most two spans are left, so the offer stays open and the button shows what a further
        // video adds. With t = 90 this holds up to 180 s left; from 181 s the branch below hides
        // the button.
        SetShown(timerText ? &timerText->gameObject() : nullptr, true);
        SetShown(adsText ? &adsText->gameObject() : nullptr, false);
        SetText(adsTipText, fmt::format("+{0}s", t));
        SetShown(adsTipText ? &adsTipText->gameObject() : nullptr, true);
        StartCountdown(left, show, [this] { ShowNormalView(); });
    } else {
        if (adsBtn && adsBtn->adsBtn) adsBtn->adsBtn->gameObject().SetActive(false);
        SetShown(timerText ? &timerText->gameObject() : nullptr, true);
        StartCountdown(left, show, [this] { ShowNormalView(); });
    }
    if (2 * t < left) {
        // The video button is hidden in this state, so the estimate of its earnings goes too.
        SetShown(numText ? &numText->gameObject() : nullptr, false);
        return;
    }
    // A bonus below 3 counts as 1 in the estimate. A tap is worth half a second of production but
    // at least 1: with production 10, no bonus and 90 s, the text shows 5 * 1 * 4 * 90 = 1800.
    const double j = BonusMulti() >= 3.0f ? BonusMulti() : 1.0;
    const double tap = std::max(0.5 * ProductionPerSecond(), 1.0);
    SetText(numText, PlusAmount(tap * j * kTapsPerSecond * t));
}

// The callbacks hold their own Ref and test it on each use, so they do nothing once the image is
// gone. Setting the image as target lets ClickUpAutoTime kill the tween through it.
engine::TweenHandle AutoTapView::TweenFill(float to, float seconds) {
    engine::Ref<engine::Image> fill = progressImg;
    return world()
        .tweens()
        .To<float>([fill] { return fill ? fill->fillAmount : 0.0f; },
                   [fill](const float& value) {
                       if (fill) fill->SetFillAmount(value);
                   },
                   to, seconds)
        .SetTarget(*progressImg);
}

// Within a tier the bar grows by one fifth. On the tier's last step, such as 120 to 130 s, it
// fills up, pauses, takes the new tier's labels and price, and slides back to the first fifth. At
// 250 s there is no further tier, so the bar stays full.
engine::Routine AutoTapView::AnimateProgress(bool tierComplete) {
    if (!tierComplete) {
        TweenFill(progressImg->fillAmount + kFifth, kStepSeconds);
        co_await engine::WaitForSeconds(kStepSeconds);
    } else {
        TweenFill(1.0f, kStepSeconds);
        co_await engine::WaitForSeconds(kStepSeconds);
        if (autoTime < MAX_AUTO_TIME) {
            co_await engine::WaitForSeconds(kBackDelay);
            RefresAutoTimeBarView(true);
            // The refresh above has already set the fill to the new tier's first fifth; it is put
            // back to full so that the slide down has somewhere to start.
            progressImg->SetFillAmount(1.0f);
            TweenFill(kFifth, kBackSeconds);
            co_await engine::WaitForSeconds(kBackSeconds);
        }
    }
    // Both branches must reach this line, or ClickUpAutoTime would go on refusing presses.
    isChangingProgress = false;
    RefreshAutoTime(false);
}

void AutoTapView::ClickUpAutoTime() {
    if (isChangingProgress || autoTime >= MAX_AUTO_TIME || !progressImg) return;
    // The button state dates from the last refresh, so the balance is tested again before paying.
    if (!Constants::CheckDiamondEnough(upMoneyCount)) return;
    // Charges the price of the tier being left: the step from 120 to 130 s costs 30, and 40
    // applies from the next one.
    Constants::AddDiamondCount(-upMoneyCount);
    autoTime += StepSeconds;
    Buffs::SetAutoTime(autoTime);
    progressTweener_.Stop();
    world().tweens().Kill(*progressImg);
    isChangingProgress = true;
    if (mainCanvasController) mainCanvasController->RefreshDiamond();
    // The fill still shows the time before this purchase, so 0.8 here means that the step
    // completes the tier.
    progressTweener_ = StartCoroutine(AnimateProgress(progressImg->fillAmount >= kAlmostFull));
}

void AutoTapView::Grant() {
    if (mainCanvasController) mainCanvasController->StartAutoTap();
}

void AutoTapView::ShowVideo() {
    if (mainCanvasController) mainCanvasController->ShowAutoTapAds();
}

// Starts from the common offer layout without a diamond button, then adds the bar, its labels and
// the upgrade button.
GameObject& AutoTapView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "AutoTapView");
    auto* view = root.AddComponent<AutoTapView>();
    GameObject& face = BuildOffer(root, *view, {.diamondButton = false, .videoLabel = ""});
    // The offer's content text doubles as the tip, so RefreshAutoTime writes into the common
    // layout's text.
    view->tipText = view->contentText;
    // The video button's own label and, while auto-tap runs, what it adds.
    GameObject& ads = view->adsBtn->adsBtn->gameObject();
    view->adsText = ads.transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    view->adsText->text = MyLanguageHelper::GetI2Text("Watch_Video");
    view->adsTipText = &W::Label(ads, "AdsTipText", "", Look::TextBody, Look::White(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {380.0f, 80.0f});
    // The countdown goes above the button.
    view->timerGo->GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, 200.0f};
    // The group stays on and its text off, the state that ShowNormalView expects.
    view->timerGo->SetActive(true);
    view->timerText->gameObject().SetActive(false);
    GameObject& bar = W::Child(face, "ProgressBar", {0.5f, 1.0f}, {-80.0f, -380.0f}, {560.0f, 32.0f});
    W::Gradient(bar, Look::Rgb(0x0B1230), Look::Rgb(0x0B1230), 16.0f);
    GameObject& fill = UiFactory::CreateStretched(bar, "ProgressImg", 3.0f);
    view->progressImg = &W::Gradient(fill, Look::Positive(), W::Shade(Look::Positive(), 0.7f), 13.0f);
    view->progressImg->fillMethod = engine::FillMethod::Horizontal;
    view->progressImg->SetFillAmount(kFifth);
    for (int i = 0; i < LabelCount; ++i) {
        // Offsets grow by 112, a fifth of the bar's 560, giving 56, 168, 280, 392 and 504.
        view->autoTimeTexts[static_cast<size_t>(i)] =
            &W::Label(bar, fmt::format("AutoTimeText{0}", i), "", Look::TextSmall, Look::White(), {0.0f, 0.0f},
                      {112.0f * static_cast<float>(i + 1) - 56.0f, -40.0f}, {110.0f, 36.0f});
    }
    engine::Button& up = PopupDialog::ActionButton(face, "UpBtn", {0.0f, 0.0f}, "", false);
    auto* upRect = up.gameObject().GetComponent<engine::RectTransform>();
    // Takes the button out of its usual action position and puts it level with the bar, to its
    // right.
    upRect->SetAnchored({0.5f, 1.0f}, {330.0f, -380.0f}, {160.0f, 80.0f});
    view->upMonetyText = up.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    view->upBtn = &up;
    BindClick(up, view, &AutoTapView::ClickUpAutoTime);
    return root;
}
