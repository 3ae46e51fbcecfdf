/*
 * Turns the playing audio sources into one block of stereo samples per call of Mix. A call first
 * gives new plays a voice, then adds the voices to the cleared buffer, dropping those that have
 * ended, and last limits the sum. Source and generation tie a voice to one play.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/query/object_walk.h"
#include "engine/scene/world.h"

namespace engine {

void AudioMixer::StartNewVoices(const World& world) {
    ForEachActiveComponent<AudioSource>(world, [this](AudioSource& source) {
        if (!source.isPlaying() || !source.clip) return;
        const bool known = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return v.source.get() == &source && v.generation == source.playGeneration();
        });
        if (known) return;
        // A play joins where its source stands: 0.5 s into a 44100 Hz clip starts at frame 22050.
        const double start = static_cast<double>(source.time()) * source.clip->frequency;
        voices_.push_back({Ref<AudioSource>(&source), source.clip, source.playGeneration(), start});
    });
}

bool AudioMixer::MixVoice(Voice& voice, float* out, int frames, const AudioLevels& levels) {
    AudioSource* source = voice.source.get();
    if (!source || source->playGeneration() != voice.generation) return false;
    if (source->isPaused()) return true;
    const AudioClip& clip = *voice.clip;
    const double length = clip.sampleFrames();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output steps by 0.5.
    // A negative pitch counts as 0 and holds the position.
    const double step = std::max(0.0f, source->pitch) * clip.frequency / sampleRate_;
    const float gain = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f) * std::clamp(levels.Of(source->channel), 0.0f, 1.0f);
    if (gain > 0.0f && frames > 0) audible_.push_back(clip.name);
    for (int i = 0; i < frames; ++i) {
        if (voice.frame >= length) {
            // An empty clip ends even when looping, which keeps fmod from a zero divisor;
            // otherwise the part past the end carries over, so 100.5 in a clip of 100 frames
            // resumes at 0.5.
            if (!source->loop || length <= 0.0) return false;
            voice.frame = std::fmod(voice.frame, length);
        }
        float left = 0.0f;
        float right = 0.0f;
        clip.SampleAt(voice.frame, left, right);
        out[2 * i] += left * gain;
        out[2 * i + 1] += right * gain;
        voice.frame += step;
    }
    return true;
}

void AudioMixer::Mix(const World& world, float* out, int frames) {
    std::fill(out, out + 2 * std::max(0, frames), 0.0f);
    audible_.clear();
    StartNewVoices(world);
    const AudioLevels levels = world.audioLevels();
    std::erase_if(voices_, [&](Voice& voice) { return !MixVoice(voice, out, frames, levels); });
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool AudioMixer::IsAudible(std::string_view clipName) const {
    return std::find(audible_.begin(), audible_.end(), clipName) != audible_.end();
}

}  // namespace engine
