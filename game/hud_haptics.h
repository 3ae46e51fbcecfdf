#pragma once
// Touch feedback of the main screen: one vibration of a kind, when the player has vibration on;
// and the kind each purchase size plays (light x1, medium x10, heavy xMax).
#include "core/haptic_manager.h"

inline void HudVibrate(engine::HapticKind kind) { HapticManager::Vibrate(kind); }

inline engine::HapticKind HapticOfIncrease(int increaseNum) {
    if (increaseNum >= 100) return engine::HapticKind::Heavy;
    return increaseNum >= 10 ? engine::HapticKind::Medium : engine::HapticKind::Light;
}
