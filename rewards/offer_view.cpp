/*
 * Carries what the offers have in common, from building the pop-up to paying and closing.
 * BuildOffer creates the parts and stores them in the view, Awake finds the HUD, and Start writes
 * the price and hooks up the video button. A purchase with diamonds and a free reward both end in
 * the derived offer's Grant, while a video goes through its ShowVideo. A derived offer that
 * overrides Awake or Start has to call these versions too, or it loses the HUD or the hooks.
 */
#include "rewards/offer_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/look.h"
#include "app/ui_factory.h"
#include "core/clamp_to_int.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

// One below the largest 32-bit int.
constexpr int kBalanceLimit = 2147483646;

}  // namespace

// Minutes are not carried into hours: 3725 gives "62:05", and from 100 minutes on the first part
// grows to three digits. A negative time shows as "00:00".
std::string OfferView::MinutesSeconds(int seconds) {
    const int shown = std::max(seconds, 0);
    return fmt::format("{0:02}:{1:02}", shown / 60, shown % 60);
}

// The fraction is dropped first, so 12.9 counts as 12. The value is brought into int range before
// the last clamp, which turns a negative gain into 0.
std::string OfferView::PlusAmount(double amount) {
    return "+" + Constants::FormatBigMoney(std::clamp(ClampToInt(std::trunc(amount)), 0, kBalanceLimit));
}

// A HUD that was already set is kept; otherwise it is looked up on the object "Canvas".
void OfferView::Awake() {
    if (!mainCanvasController) mainCanvasController = Port<OfferHud>::OnObject(world(), "Canvas");
}

void OfferView::Start() {
    SetText(diamondNumText, std::to_string(DiamondPrice));
    // The first look; the tap checks the balance again.
    if (diamondBtn) diamondBtn->interactable = Constants::CheckDiamondEnough(DiamondPrice);
    if (!adsBtn) return;
    // Grant and ShowVideo are virtual, so these hooks reach the derived offer's own versions.
    adsBtn->showVideo = [this] { ShowVideo(); };
    adsBtn->freeGrant = [this] { Grant(); };
    adsBtn->closeView = [this] { ClickCloseBtn(); };
}

void OfferView::ClickCloseBtn() { PopupDialog::Close(gameObject()); }

void OfferView::ClickDiamondBtn() {
    // The balance may have changed since the offer opened, so every tap checks it.
    if (!Constants::CheckDiamondEnough(DiamondPrice)) {
        if (diamondBtn) diamondBtn->interactable = false;
        return;
    }
    // The price is taken before the grant, and closing comes last because Grant still works on
    // this offer.
    Constants::AddDiamondCount(-DiamondPrice);
    if (mainCanvasController) mainCanvasController->RefreshDiamond();
    Grant();
    ClickCloseBtn();
}

// The buttons and the timer take turns, so exactly one of the two is asked to show.
void OfferView::SetButtonsShown(bool shown) {
    SetShown(btnsGo, shown);
    SetShown(timerGo, !shown);
}

void OfferView::StartCountdown(int left, std::function<void(int)> show, std::function<void()> end) {
    // A countdown still running is stopped first; otherwise two would write to the same display
    // and both would run their end.
    countdown_.Stop();
    countdown_ = StartCoroutine(Countdown(left, std::move(show), std::move(end)));
}

// With 2 it shows 2, 1 and 0 a second apart, and the end follows the 0 at once, so the whole run
// takes 2 seconds. Either callback may be empty and is then skipped.
engine::Routine OfferView::Countdown(int left, std::function<void(int)> show, std::function<void()> end) {
    std::function<void(int)> onSecond = std::move(show);
    std::function<void()> onEnd = std::move(end);
    for (;;) {
        if (onSecond) onSecond(left);
        left -= 1;
        if (left < 0) break;
        co_await engine::WaitForSeconds(1.0);
    }
    if (onEnd) onEnd();
}

GameObject& OfferView::BuildOffer(GameObject& root, OfferView& view, const Layout& layout) {
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", {900.0f, 820.0f});
    GameObject& face = *frame.face;
    view.panelView = frame.panel;
    view.titleText = frame.title;
    BindClick(*frame.closeBtn, &view, &OfferView::ClickCloseBtn);
    view.contentText = &PopupDialog::BodyText(face, "ContentText", "", -120.0f);
    view.numText = &PopupDialog::AmountLine(face, "NumText", -260.0f, layout.diamondGain);
    GameObject& btns = UiFactory::CreateStretched(face, "Btns");
    view.btnsGo = &btns;
    // Two buttons stand 210 to each side of the middle; a video button alone takes the middle.
    const float videoX = layout.diamondButton ? 210.0f : 0.0f;
    VideoButton& video = VideoButton::Build(root, btns, {videoX, 60.0f}, layout.videoLabel);
    video.offersFree = layout.freeRewards;
    view.adsBtn = &video;
    if (layout.diamondButton) {
        engine::Button& diamond = PopupDialog::ActionButton(btns, "DiamondBtn", {-210.0f, 60.0f}, "", false);
        GameObject& icon = W::Child(diamond.gameObject(), "DiamondIcon", {0.0f, 0.5f}, {60.0f, 0.0f},
                                    engine::vec2(56.0f));
        W::Picture(icon, "UI/Icons/Diamond", Look::Diamond()).raycastTarget = false;
        view.diamondBtn = &diamond;
        // The price label is found by its child name "Text", so the action button's label has to
        // keep that name.
        view.diamondNumText = diamond.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>();
        BindClick(diamond, &view, &OfferView::ClickDiamondBtn);
    }
    // Sits at the height of the buttons because it takes their place, and starts hidden so that
    // the buttons show first.
    GameObject& timer = W::Child(face, "TimerGo", {0.5f, 0.0f}, {0.0f, 60.0f}, {600.0f, 120.0f});
    view.timerGo = &timer;
    view.timerText = &W::Label(timer, "TimerText", "00:00", Look::TextLarge, Look::Positive(), {0.5f, 0.5f},
                               {0.0f, 0.0f}, {600.0f, 120.0f}, engine::TextAnchor::MiddleCenter, true);
    timer.SetActive(false);
    return face;
}
