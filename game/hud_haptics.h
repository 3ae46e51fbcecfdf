#pragma once
// Touch feedback of the main screen: one vibration of a kind, when the player has vibration on;
// and the kind each purchase size plays (light x1, medium x10, heavy xMax).
#include "core/constants.h"
#include "engine/platform/haptics.h"

inline void HudVibrate(engine::HapticKind kind) {
    if (Constants::IsUseViber()) engine::Haptics::Play(kind);
}

inline engine::HapticKind HapticOfIncrease(int increaseNum) {
    if (increaseNum >= 100) return engine::HapticKind::Heavy;
    return increaseNum >= 10 ? engine::HapticKind::Medium : engine::HapticKind::Light;
}
