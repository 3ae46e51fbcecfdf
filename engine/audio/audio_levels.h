#pragma once
// The player's two volumes: every audio source follows one of them as well as its own.

namespace engine {

enum class AudioChannel { Effects, Music };

struct AudioLevels {
    float effects = 1.0f;  // 0..1
    float music = 1.0f;
    float Of(AudioChannel channel) const { return channel == AudioChannel::Music ? music : effects; }
};

}  // namespace engine
