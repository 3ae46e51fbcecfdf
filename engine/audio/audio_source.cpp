/*
 * Tracks whether a clip is playing, and how far, from unscaled frame time. Play and Stop change
 * the generation, by which an output notices that its play is over.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() { Advance(world().clock().unscaledDeltaTime()); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    ++generation_;
    time_ = 0.0f;
    // A missing or empty clip never starts playing.
    playing_ = clip != nullptr && clip->sampleFrames() > 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    // Stopping an idle source leaves the generation alone.
    if (playing_ || paused_) ++generation_;
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Advance(float seconds) {
    if (!isPlaying() || !clip) return;
    const float length = clip->length();
    time_ += seconds * (pitch > 0.0f ? pitch : 0.0f);
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // A looping 2 second clip that reaches 2.3 continues at 0.3.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace engine
