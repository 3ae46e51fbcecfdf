#pragma once
// Touch feedback: one haptic tick of a kind when the player has vibration on, and the kind a
// purchase size plays (light x1, medium x10, heavy xMax).
#include "core/constants.h"
#include "engine/platform/haptics.h"

class Vibration {
public:
    Vibration() = delete;

    static void Play(engine::HapticKind kind) {
        if (Constants::IsUseViber()) engine::Haptics::Play(kind);
    }
    static engine::HapticKind OfIncrease(int increaseNum) {
        if (increaseNum >= 100) return engine::HapticKind::Heavy;
        return increaseNum >= 10 ? engine::HapticKind::Medium : engine::HapticKind::Light;
    }
};
