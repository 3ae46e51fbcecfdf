/*
 * Turns game events into haptic pulses; only the overload taking an ImpactFeedback asks
 * Constants::IsUseViber first.
 */
#include "core/haptic_manager.h"

#include "core/constants.h"

void HapticManager::Vibrate(ImpactFeedback impactFeedback) {
    if (Constants::IsUseViber()) engine::Haptics::Play(impactFeedback);
}

void HapticManager::Vibrate() { engine::Haptics::Play(ImpactFeedback::Light); }

// The kind is ignored: success, warning and error give the same light pulse.
void HapticManager::Vibrate(NotificationFeedback) { engine::Haptics::Play(ImpactFeedback::Light); }

ImpactFeedback HapticManager::ImpactOfPurchase(int amount) {
    if (amount == 1) return ImpactFeedback::Light;
    return amount == 10 ? ImpactFeedback::Medium : ImpactFeedback::Heavy;
}
