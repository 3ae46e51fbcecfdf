#pragma once
// Mixes the playing audio sources of a world into stereo frames for a sound device, each at
// its own volume times its channel's (World::audioLevels, read at every mix). Each play
// becomes a voice with its own sample position, so sound stays smooth however the frames
// are paced; the voice ends with its clip, or when its source stops, replays or is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class AudioClip;
struct AudioLevels;
class AudioSource;
class World;

class AudioMixer {
public:
    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

    // Writes `frames` interleaved left/right frames to `out` (replacing what was there).
    void Mix(const World& world, float* out, int frames);
    size_t voiceCount() const { return voices_.size(); }
    // Whether the last mix had a voice of a clip of that name at a volume above zero: what a
    // listener would have heard, for tests and scripts without a sound device.
    bool IsAudible(std::string_view clipName) const;

private:
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        std::uint32_t generation = 0;
        double frame = 0.0;
    };
    void StartNewVoices(const World& world);
    // Adds the voice to `out`; false once it has ended.
    bool MixVoice(Voice& voice, float* out, int frames, const AudioLevels& levels);

    int sampleRate_;
    std::vector<Voice> voices_;
    std::vector<std::string> audible_;
};

}  // namespace engine
