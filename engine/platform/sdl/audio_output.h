#pragma once
// The sound device: each frame tops its queue up with a mix of the world's playing sources,
// a few frames ahead. Without a device (servers, CI) the game runs silent.
#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class AudioMixer;
class World;

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False (logged once, not an error) when there is no device.
    bool Open();
    void Pump(const World& world);

private:
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<float> buffer_;
};

}  // namespace engine
