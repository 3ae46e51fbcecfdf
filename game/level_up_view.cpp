/*
 * Shows the level-up reward and hands its payment to the HUD. Build creates the dialog and
 * connects its buttons, OnEnable finds the HUD and fills in the amount, and Start sets up the
 * video button. Collecting, closing, watching the video and the free grant all end in Finish,
 * which lets only the first of them through.
 */
#include "game/level_up_view.h"

#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"

using engine::GameObject;

namespace {

MainCanvasController* FindHud(engine::World& world) {
    GameObject* canvas = world.Find("Canvas");
    return canvas ? canvas->GetComponent<MainCanvasController>() : nullptr;
}

}  // namespace

void LevelUpView::OnEnable() {
    hud_ = FindHud(world());
    // The text shows the plain reward, not the video's multiple: at 50 atoms per second it reads
    // 180 * 50 = 9000.
    const int amount = hud_ ? hud_->ProductionTimes(RewardSeconds) : 0;
    SetText(bonusNumText, "+" + Constants::FormatBigMoney(amount));
}

void LevelUpView::Start() {
    SetText(titleText, MyLanguageHelper::GetI2Text("LevelUp"));
    if (!adsBtn) return;
    adsBtn->showVideo = WhileAlive(this, &LevelUpView::ClickAdsBtn);
    // The free grant calls the HUD's success method directly, without going through the rewarded
    // video.
    adsBtn->freeGrant = [this] { Finish(&MainCanvasController::LevelUpAdsSucc); };
    // Left empty because Finish already closes the dialog.
    adsBtn->closeView = [] {};
}

void LevelUpView::ClickCloseBtn() { Finish(&MainCanvasController::ShowLevelUpDefaultAds); }

void LevelUpView::ClickAdsBtn() { Finish(&MainCanvasController::ShowLevelUpRewardAds); }

void LevelUpView::Finish(void (MainCanvasController::*pay)()) {
    if (done_) return;
    // Set before paying, so that a second click, or a call that comes back here during the
    // payment, cannot raise the level twice.
    done_ = true;
    if (hud_) (hud_.get()->*pay)();
    PopupDialog::Close(gameObject());
}

GameObject& LevelUpView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "LevelUpView");
    auto* view = root.AddComponent<LevelUpView>();
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", {900.0f, 640.0f});
    view->panelView = frame.panel;
    view->titleText = frame.title;
    view->bonusNumText = &PopupDialog::AmountLine(*frame.face, "BonusNumText", -170.0f);
    engine::Button& collect = PopupDialog::ActionButton(*frame.face, "CollectBtn", {-210.0f, 60.0f},
                                                        MyLanguageHelper::GetI2Text("Collect"), false);
    BindClick(collect, view, &LevelUpView::ClickCloseBtn);
    // The close button shares the collect handler, so dismissing the dialog still pays the default
    // reward.
    BindClick(*frame.closeBtn, view, &LevelUpView::ClickCloseBtn);
    view->adsBtn = &VideoButton::Build(
        root, *frame.face, {210.0f, 60.0f},
        FormatTerm("MultipleStr", std::to_string(VideoMultiple)));
    return root;
}
