/*
 * Feeds sound to SDL by pushing samples into the device's queue, with no callback. Open starts the
 * device and builds the mixer at the device's rate; each Pump then measures what is still queued
 * and mixes only the shortfall. Open has to succeed first: until then device_ stays 0 and Pump
 * returns before it touches mixer_.
 */
#include "engine/platform/sdl/audio_output.h"

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// At 44100 Hz this is 3528 frames, so with 3000 still queued Pump mixes 528.
constexpr double kAheadSeconds = 0.08;

}  // namespace

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = rate_;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (!device_) {
        Log::Info(std::string("no sound device, running silent: ") + SDL_GetError());
        return false;
    }
    rate_ = got.freq;
    mixer_ = std::make_unique<AudioMixer>(rate_);
    // SDL opens devices paused, so nothing queued would play without this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Pump(const World& world) {
    if (!device_) return;
    // A stereo frame is two floats, 8 bytes: 4096 queued bytes are 512 frames.
    const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / (2 * sizeof(float)));
    const int wanted = static_cast<int>(kAheadSeconds * rate_) - queued;
    if (wanted <= 0) return;
    buffer_.resize(static_cast<size_t>(wanted) * 2);
    mixer_->Mix(world, buffer_.data(), wanted);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace engine
