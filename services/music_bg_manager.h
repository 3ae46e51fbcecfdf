#pragma once
// The background music: one looping player on "Helper/BgmHelper", kept across scenes. Its clip
// is the generated pad, which arrives a few frames after start-up; a play asked for before
// then starts when it comes. The music switch is read when the music starts, when a video
// pauses or resumes it, and when the player flips it in the settings (at once, both ways).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "services/ad_ports.h"
#include "services/clip_requests.h"

namespace engine {
class World;
}

class MusicBgManager : public engine::Component, public BackgroundMusic {
public:
    static constexpr std::string_view ObjectPath = "Helper/BgmHelper";
    static constexpr std::string_view MusicPath = "Audio/Music";

    engine::AudioSource* audioSource = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    void pauseMusic();
    void resumeMusic();
    // A rewarded video stops the music while it plays.
    void PauseMusic() override { pauseMusic(); }
    void ResumeMusic() override { resumeMusic(); }
    // The settings' switch changed: music off pauses at once, music on plays again.
    void ApplyAudioSwitch();
    // The music sounds (or will, as soon as its clip arrives).
    bool playing() const;

    // The music component of the scene, if there is one.
    static MusicBgManager* Find(const engine::World& world);

protected:
    void Start() override;
    void Update() override;

private:
    void Play();
    void Pause();

    ClipRequests requests_;
    std::shared_ptr<engine::AudioClip> loaded_;
    bool playWhenLoaded_ = false;
};
