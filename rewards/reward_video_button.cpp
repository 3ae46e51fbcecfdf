/*
 * Switches a reward button between a free grant and a rewarded video. When OfferFree returns false
 * the button is untouched, and EnableWhenReady can take over.
 */
#include "rewards/reward_video_button.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/constants.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

bool RewardVideoButton::OfferFree(engine::Button& button, engine::Text* freeLabel, std::function<void()> freeGrant) {
    const int left = Constants::GetTodayFreeRewardNum();
    if (left <= 0) return false;
    // Earlier listeners are dropped first, so one tap cannot also run what the button did before.
    button.onClick.clear();
    button.AddListener(std::move(freeGrant));
    if (freeLabel) {
        freeLabel->text = fmt::format("Free({0}/{1})", left, FreeRewardsPerDay);
        freeLabel->gameObject().SetActive(true);
    }
    button.interactable = true;
    return true;
}

void RewardVideoButton::SpendFree() {
    Constants::SetTodayFreeRewardNum(std::max(0, Constants::GetTodayFreeRewardNum() - 1));
}

engine::Routine RewardVideoButton::EnableWhenReady(Port<RewardVideo> ads, engine::Ref<engine::Button> button) {
    if (button) button->interactable = false;
    if (!ads->IsAdsReady(2)) ads->FillRewardAd();
    // The reference is tested again after each 0.3 second wait, so polling stops once the button
    // is gone.
    while (button) {
        if (ads->IsAdsReady(2)) {
            button->interactable = true;
            co_return;
        }
        co_await engine::WaitForSeconds(PollSeconds);
    }
}
