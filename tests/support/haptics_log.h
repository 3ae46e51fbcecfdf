#pragma once
// Records the haptic ticks the game plays, for as long as the object lives.
#include <vector>

#include "engine/platform/haptics.h"

class HapticsLog {
public:
    HapticsLog() {
        engine::Haptics::SetDevice([this](engine::HapticKind kind) { kinds.push_back(kind); });
    }
    ~HapticsLog() { engine::Haptics::SetDevice(nullptr); }
    HapticsLog(const HapticsLog&) = delete;
    HapticsLog& operator=(const HapticsLog&) = delete;

    std::vector<engine::HapticKind> kinds;
};
