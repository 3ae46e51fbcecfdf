/*
 * Runs one button that pays a reward either free or for a video. Start and OnEnable both lead to
 * CheckAdsEnable, which reads today's free count into free_ and either enables the button at once
 * or leaves it to the EnableWhenReady routine. ClickAdsBtn then acts on free_ and calls the
 * screen's callbacks, freeGrant or showVideo and then closeView. The static helpers use no member
 * of a VideoButton, so they work on other screens' buttons too.
 */
#include "game/video_button.h"

#include <fmt/format.h>

#include "app/my_language_helper.h"
#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "app/look.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "services/video_off_tip.h"

VideoButton& VideoButton::Build(engine::GameObject& root, engine::GameObject& face, engine::vec2 position,
                                const std::string& label) {
    auto* video = root.AddComponent<VideoButton>();
    video->adsBtn = &PopupDialog::ActionButton(face, "AdsBtn", position, label, true);
    // Stays disabled until Start has looked at the free count and the ads.
    video->adsBtn->interactable = false;
    MarkPlay(*video->adsBtn);
    video->adsFreeNumText = &FreeCountLabel(*video->adsBtn, "AdsFreeNumText");
    return *video;
}

void VideoButton::MarkPlay(engine::Button& button) {
    engine::GameObject& object = button.gameObject();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    // An existing triangle ends the call, because a second pass would narrow and shift the label
    // again.
    if (!rect || object.transform().Find("Play")) return;
    const float height = rect->sizeDelta.y;
    engine::GameObject* label = object.transform().Find("Text") ? &object.transform().Find("Text")->gameObject() : nullptr;
    const engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    const engine::vec4 color = text ? text->color : Look::White();
    engine::GameObject& play = HudWidgets::Child(object, "Play", {0.0f, 0.5f}, {height * 0.5f, 0.0f},
                                                 engine::vec2(height * 0.4f));
    engine::Image& icon = HudWidgets::Picture(play, "UI/Icons/Play", color);
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    // The label keeps to the room right of the triangle.
    if (auto* room = label ? label->GetComponent<engine::RectTransform>() : nullptr) {
        // Moving by half of what the width loses keeps the right edge in place if the pivot is
        // centred. On a button 100 high the triangle is 40 in size, placed 50 from the left, and
        // the label's left edge moves in by 80.
        room->sizeDelta.x -= height * 0.8f;
        room->anchoredPosition.x += height * 0.4f;
    }
}

engine::Text& VideoButton::FreeCountLabel(engine::Button& button, std::string name) {
    constexpr float kGap = 8.0f;
    // Room for two lines: "No free rewards left today" is long in most languages.
    constexpr float kHeight = 2.0f * Look::TextSmall + 16.0f;
    const float width = button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x;
    engine::Text& label = HudWidgets::Label(button.gameObject(), std::move(name), "", Look::TextSmall, Look::Positive(),
                                            {0.5f, 1.0f}, {0.0f, kGap}, {width, kHeight});
    // The pivot at the bottom and the anchor at the button's top edge make the label stand 8 above
    // the button and extend upwards.
    label.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
    label.alignment = engine::TextAnchor::LowerCenter;
    label.gameObject().SetActive(false);
    return label;
}

void VideoButton::Start() {
    ads_ = Port<RewardVideo>::InScene(world());
    if (adsBtn) BindClick(*adsBtn, this, &VideoButton::ClickAdsBtn);
    // Before this point OnEnable does nothing, since CheckAdsEnable may hand ads_ to the routine.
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
    // With offersFree off the text stays hidden whatever is left; tellsNoneLeft matters only at
    // zero.
    adsFreeNumText->gameObject().SetActive(offersFree && (left > 0 || tellsNoneLeft));
    adsFreeNumText->text = left > 0 ? fmt::format("Free({0}/{1})", left, FreeRewardsPerDay)
                                    : MyLanguageHelper::GetI2Text("Free_NoneLeft");
}

void VideoButton::CheckAdsEnable() {
    const int left = Constants::GetTodayFreeRewardNum();
    free_ = offersFree && left > 0;
    ShowFreeText(left);
    if (adsBtn) adsBtn->interactable = free_;
    // The handle is kept so that ClickAdsBtn can stop this wait before starting another.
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
    // The button may be destroyed during a wait, so its Ref is tested again before each look.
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
        // This tap then grants nothing and leaves the screen open, while the button goes over to
        // waiting for a video.
        if (left <= 0) {
            check_.Stop();
            CheckAdsEnable();
            return;
        }
        Constants::SetTodayFreeRewardNum(left - 1);
        if (freeGrant) freeGrant();
    } else {
        // Readiness can lapse after the button was enabled; the tap is then ignored and the screen
        // stays open.
        if (!ads_->IsAdsReady(2)) return;
        if (showVideo) showVideo();
    }
    if (closeView) closeView();
}
