#pragma once
// Sound data: interleaved float samples in [-1, 1] at a sample rate, one or two channels.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"

namespace engine {

class AudioClip : public Asset {
public:
    std::string name;
    int frequency = 44100;
    int channels = 1;
    std::vector<float> samples;

    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels = 1,
                                             int frequency = 44100);

    int sampleFrames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // Seconds.
    float length() const { return frequency > 0 ? static_cast<float>(sampleFrames()) / static_cast<float>(frequency) : 0.0f; }
    // Left and right at a frame position (fractional positions interpolate; mono plays on both).
    void SampleAt(double frame, float& left, float& right) const;
};

}  // namespace engine
