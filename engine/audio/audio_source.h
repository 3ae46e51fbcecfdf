#pragma once
// Plays a clip. The source keeps the playing state and time on the game loop's real clock
// (so isPlaying turns false when a clip ends, with or without a sound device); the audio
// output follows each play sample by sample. A disabled source stops.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_levels.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    AudioChannel channel = AudioChannel::Effects;

    void Play();
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Changes on every Play and Stop, so an output can tell a new play from the old one.
    std::uint32_t playGeneration() const { return generation_; }

    // Advances the play by real seconds (the frame loop does this in Update).
    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
