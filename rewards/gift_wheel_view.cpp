/*
 * Runs a prize wheel that is spun free after a wait, or for a video before that. Start builds the
 * sectors and launches two coroutines, one watching for a video and one counting down to the free
 * spin. A spin sets a random speed, Update turns and slows the board, and the angle where it stops
 * picks the entry of spinEntities. A diamond entry is paid and the screen closed.
 */
#include "rewards/gift_wheel_view.h"

#include <cmath>
#include <string>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"
#include "rewards/diamond_payout.h"
#include "rewards/free_spin_clock.h"
#include "rewards/wheel_face.h"

using engine::GameObject;

namespace {

// Starting speeds in degrees per second: at 800 a frame of 0.02 s turns the board by 16 degrees.
constexpr int kMinSpeed = 800;
constexpr int kMaxSpeed = 1400;
// Makes mSlowDelta the speed lost per sixtieth of a second, so a frame of 1/30 s takes off twice
// mSlowDelta.
constexpr float kFramesPerSecond = 60.0f;

}  // namespace

// The stored time is shared with the main wheel, so a free spin taken there makes this wheel wait
// too.
int GiftWheelView::GetFreePrizeSeconds() { return FreeSpinClock::SecondsLeft(FreeSpinSeconds); }

// Turns a board angle into a sector index, with sector 0 centred on 0 degrees. For 6 sectors of 60
// degrees, -650 reduces to -290 and then 70; the first upper edge above 70 is 60 + 30 = 90, so the
// result is 1.
int GiftWheelView::SectorAt(float degrees, int count) {
    if (count <= 0) return 0;
    float z = std::fmod(degrees, 360.0f);
    // std::fmod keeps the sign of its argument, and spinning drives the angle below zero.
    if (z < 0.0f) z += 360.0f;
    const float item = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        if (item * static_cast<float>(i) + item * 0.5f > z) return i;
    }
    // Past the last sector's upper edge lies the other half of sector 0: with 6 sectors, 330 to
    // 360 degrees.
    return 0;
}

void GiftWheelView::Awake() {
    GameObject* canvas = world().Find("Canvas");
    if (!mainCanvasController && canvas) mainCanvasController = canvas->GetComponent<MainCanvasController>();
    ads_ = Port<RewardVideo>::InScene(world());
}

void GiftWheelView::Start() {
    if (startBtn) BindClick(*startBtn, this, &GiftWheelView::ClickStartBtn);
    if (closeBtn) BindClick(*closeBtn, this, &GiftWheelView::ClickCloseBtn);
    const float item = spinEntities.empty() ? 0.0f : 360.0f / static_cast<float>(spinEntities.size());
    for (std::size_t i = 0; i < spinEntities.size() && items; ++i) {
        const SpinEntity& entity = spinEntities[i];
        GameObject& prize = WheelFace::BuildSector(*items, std::to_string(i), entity.type == MySpinType::Diamond,
                                                   std::to_string(entity.num), i % 2 == 0);
        // Turned backwards by its index, so a board angle of i * item brings prize i upright,
        // which is the angle SectorAt maps to i.
        prize.transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, -item * static_cast<float>(i)));
    }
    WheelFace::DivideWheel(board.get(), spinEntities.size());
    SetBoardAngle(0.0f);
    SetText(startText, MyLanguageHelper::GetI2Text("Watch_Video"));
    // Started before the countdown because FreeSpinReady stops this watcher. With no wait left,
    // Countdown skips its loop and goes to FreeSpinReady without pausing.
    adsCheck_ = StartCoroutine(VideoButton::EnableWhenReady(ads_, startBtn));
    countdown_ = StartCoroutine(Countdown());
}

engine::Routine GiftWheelView::Countdown() {
    // The wait is read from the clock on each pass instead of being counted down, so a late
    // wake-up does not add up to an error.
    for (int left = GetFreePrizeSeconds(); left > 0; left = GetFreePrizeSeconds()) {
        SetText(timeText, FreeSpinClock::HoursMinutesSeconds(left));
        co_await engine::WaitForSeconds(1.0);
    }
    FreeSpinReady();
}

void GiftWheelView::FreeSpinReady() {
    isFree_ = true;
    // A free spin needs no video, so the watcher must no longer decide whether the button can be
    // pressed.
    adsCheck_.Stop();
    SetText(timeText, FreeSpinClock::HoursMinutesSeconds(0));
    SetText(startText, MyLanguageHelper::GetI2Text("Free"));
    if (startBtn) startBtn->interactable = true;
}

void GiftWheelView::ClickStartBtn() {
    if (spinning_ || paid_) return;
    if (isFree_) {
        // Recorded before the board turns, so leaving the game during the spin still uses up the
        // free one.
        FreeSpinClock::SaveFreeSpin();
        isFree_ = false;
        SetText(startText, MyLanguageHelper::GetI2Text("Watch_Video"));
        Spin();
        return;
    }
    if (!ads_->IsAdsReady(2)) return;
    // The spin starts from the video's success callback; no other outcome is handled here.
    ads_->ShowRewardVideo("Wheel", WhileAlive(this, &GiftWheelView::Spin), nullptr);
}

void GiftWheelView::Spin() {
    speed_ = static_cast<float>(engine::Random::Range(kMinSpeed, kMaxSpeed));
    spinning_ = true;
    if (startBtn) startBtn->gameObject().SetActive(false);
}

void GiftWheelView::SetBoardAngle(float degrees) {
    // The full angle is kept and just the shown rotation is reduced; SectorAt does its own
    // reduction.
    angle_ = degrees;
    if (board) board->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, std::fmod(degrees, 360.0f)));
}

void GiftWheelView::Update() {
    const float deltaTime = world().clock().deltaTime();
    // The shine behind the board turns all the while the screen is open.
    shineAngle_ = std::fmod(shineAngle_ + shineRotateSpeed * deltaTime, 360.0f);
    if (shine) shine->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, shineAngle_));
    if (!spinning_) return;
    SetBoardAngle(angle_ - speed_ * deltaTime);
    // The speed runs down by the same amount a second at any frame rate.
    speed_ -= mSlowDelta * kFramesPerSecond * deltaTime;
    if (speed_ > 0.0f) return;
    // Cleared before ShowResult, which closes the screen through ClickCloseBtn, and that returns
    // at once while a spin is running.
    spinning_ = false;
    ShowResult(SectorAt(angle_, static_cast<int>(spinEntities.size())));
}

void GiftWheelView::ShowResult(int index) {
    // Also covers an empty wheel, for which SectorAt returns 0 although no entry exists.
    if (index < 0 || static_cast<std::size_t>(index) >= spinEntities.size()) return;
    const SpinEntity& entity = spinEntities[static_cast<std::size_t>(index)];
    if (entity.type != MySpinType::Diamond || paid_) return;
    paid_ = true;
    // The callback holds the HUD itself and not the view, because the view is closed right below,
    // possibly before the diamonds land. The red point is therefore refreshed on closing and again
    // on landing.
    engine::Ref<MainCanvasController> hud = mainCanvasController;
    PayDiamonds(Port<OfferHud>(hud.get()), entity.num, [hud] {
        if (hud) hud->RefreshWheelRedPoint();
    });
    ClickCloseBtn();
}

void GiftWheelView::ClickCloseBtn() {
    if (spinning_) return;
    if (mainCanvasController) mainCanvasController->RefreshWheelRedPoint();
    PopupDialog::Close(gameObject());
}

GameObject& GiftWheelView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "GiftWheelView");
    auto* view = root.AddComponent<GiftWheelView>();
    // List order is sector order: six entries give 60 degrees each, and the index from SectorAt
    // reads this same list.
    view->spinEntities = {{MySpinType::Diamond, 5},  {MySpinType::Energy, 100}, {MySpinType::Diamond, 10},
                          {MySpinType::Other, 0},    {MySpinType::Diamond, 20}, {MySpinType::Diamond, 50}};
    const WheelFace::Parts parts = WheelFace::Build(root, MyLanguageHelper::GetI2Text("Hud_Wheel"));
    view->board = parts.wheel;
    GameObject& shine = HudWidgets::Child(*parts.lotteryView, "Shine", {0.5f, 0.5f},
                                          parts.wheel->GetComponent<engine::RectTransform>()->anchoredPosition,
                                          engine::vec2(900.0f));
    HudWidgets::Picture(shine, "UI/Shine", Look::Rgb(0xFFE08A, 0.6f)).raycastTarget = false;
    // Takes the wheel's place among the siblings, so the shine comes just before the wheel and is
    // drawn behind it.
    shine.transform().SetSiblingIndex(parts.wheel->transform().GetSiblingIndex());
    view->shine = &shine;
    view->items = parts.items;
    view->closeBtn = parts.closeBtn;
    engine::Button& start = PopupDialog::ActionButton(*parts.lotteryView, "StartBtn", {0.0f, 70.0f}, "", true);
    view->startBtn = &start;
    view->startText = ChildOf(&start, "Text")->GetComponent<engine::Text>();
    view->timeText = &HudWidgets::PlatedLabel(*parts.lotteryView, "TimeText", "00:00:00", Look::TextBody,
                                              Look::White(), {0.5f, 0.0f}, {0.0f, 250.0f}, {420.0f, 70.0f});
    return root;
}
