#pragma once
// The video button of a reward screen: while the day's free rewards last, the button grants
// the reward without a video; otherwise it stays disabled until a rewarded video is ready.
#include <functional>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "services/ad_ports.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RewardVideoButton {
public:
    RewardVideoButton() = delete;

    static constexpr int FreeRewardsPerDay = 10;
    static constexpr double PollSeconds = 0.3;

    // With free rewards left: the button's clicks become `freeGrant` (which spends one, then
    // grants), the label shows "Free(n/10)", and true is returned. Otherwise false.
    static bool OfferFree(engine::Button& button, engine::Text* freeLabel, std::function<void()> freeGrant);
    // Spends one of the day's free rewards.
    static void SpendFree();
    // Disables the button and enables it once a video is ready; ends with its owner.
    static engine::Routine EnableWhenReady(Port<RewardVideo> ads, engine::Ref<engine::Button> button);
};
