#include "game/video_button.h"

#include <fmt/format.h>

#include "app/my_language_helper.h"
#include "core/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "app/look.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "services/video_off_tip.h"

VideoButton& VideoButton::Build(engine::GameObject& root, engine::GameObject& face, engine::vec2 position,
                                const std::string& label) {
    auto* video = root.AddComponent<VideoButton>();
    video->adsBtn = &PopupDialog::ActionButton(face, "AdsBtn", position, label, true);
    video->adsBtn->interactable = false;
    video->adsFreeNumText = &HudWidgets::Label(face, "AdsFreeNumText", "", Look::TextSmall, Look::Positive(),
                                               {0.5f, 0.0f}, position + engine::vec2(0.0f, 130.0f), {380.0f, 40.0f});
    video->adsFreeNumText->gameObject().SetActive(false);
    return *video;
}

void VideoButton::Start() {
    ads_ = Port<RewardVideo>::InScene(world());
    if (adsBtn) BindClick(*adsBtn, this, &VideoButton::ClickAdsBtn);
    started_ = true;
    CheckAdsEnable();
}

void VideoButton::OnEnable() {
    if (started_) CheckAdsEnable();
}

void VideoButton::ShowReadiness(RewardVideo& ads, engine::Button& button) {
    button.interactable = ads.IsAdsReady(2);
    if (!ads.HasVideoService()) VideoOffTip::ExplainWhenPressed(button);
}

void VideoButton::ShowFreeText(int left) {
    if (!adsFreeNumText) return;
    adsFreeNumText->gameObject().SetActive(offersFree && (left > 0 || tellsNoneLeft));
    adsFreeNumText->text = left > 0 ? fmt::format("Free({0}/{1})", left, FreeRewardsPerDay)
                                    : MyLanguageHelper::GetI2Text("Free_NoneLeft");
}

void VideoButton::CheckAdsEnable() {
    const int left = Constants::GetTodayFreeRewardNum();
    free_ = offersFree && left > 0;
    ShowFreeText(left);
    if (adsBtn) adsBtn->interactable = free_;
    if (!free_) check_ = StartCoroutine(EnableWhenReady(ads_, adsBtn));
}

engine::Routine VideoButton::EnableWhenReady(Port<RewardVideo> ads, engine::Ref<engine::Button> button) {
    if (!button) co_return;
    button->interactable = false;
    if (!ads->HasVideoService()) {
        VideoOffTip::ExplainWhenPressed(*button);
        co_return;
    }
    if (!ads->IsAdsReady(2)) ads->FillRewardAd();
    while (button) {
        if (ads->IsAdsReady(2)) {
            button->interactable = true;
            co_return;
        }
        co_await engine::WaitForSeconds(PollSeconds);
    }
}

void VideoButton::ClickAdsBtn() {
    if (free_) {
        // Read again at the tap: another screen may have spent the last one meanwhile.
        const int left = Constants::GetTodayFreeRewardNum();
        if (left <= 0) {
            check_.Stop();
            CheckAdsEnable();
            return;
        }
        Constants::SetTodayFreeRewardNum(left - 1);
        if (freeGrant) freeGrant();
    } else {
        if (!ads_->IsAdsReady(2)) return;
        if (showVideo) showVideo();
    }
    if (closeView) closeView();
}
