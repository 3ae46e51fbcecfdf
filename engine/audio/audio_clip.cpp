/*
 * Builds clips with usable channel and rate values, and reads them at fractional positions by
 * blending neighbouring frames.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    clip->channels = channels == 2 ? 2 : 1;
    clip->frequency = frequency > 0 ? frequency : 44100;
    return clip;
}

void AudioClip::SampleAt(double frame, float& left, float& right) const {
    left = right = 0.0f;
    const int frames = sampleFrames();
    // Written as a negated comparison so that NaN is rejected too; positions outside the clip stay
    // silent.
    if (frames == 0 || !(frame >= 0.0) || frame >= frames) return;
    const auto first = static_cast<int>(frame);
    // The last frame has no successor, so it blends with itself.
    const int second = first + 1 < frames ? first + 1 : first;
    const auto mix = static_cast<float>(frame - first);
    auto at = [this](int index, int channel) { return samples[static_cast<size_t>(index * channels + channel)]; };
    const int rightChannel = channels == 2 ? 1 : 0;
    // Position 2.25 gives three quarters of frame 2 and one quarter of frame 3.
    left = at(first, 0) + (at(second, 0) - at(first, 0)) * mix;
    right = at(first, rightChannel) + (at(second, rightChannel) - at(first, rightChannel)) * mix;
}

}  // namespace engine
