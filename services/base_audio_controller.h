#pragma once
// One-shot sounds: each play is a temporary object "Audio: {clip}" with its own player, gone
// when the clip has played. Only the plays at a world point read the music switch (sounds tied
// to an emitter are the emitter's business).
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class BaseAudioController : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // At the emitter's position, as its child; whatever the switch says.
    engine::AudioSource* Play(const Clip& clip, engine::Transform& emitter, float volume = 1.0f, float pitch = 1.0f);
    // At a world point, only when audio is on: otherwise nothing is made and null returned.
    engine::AudioSource* Play(const Clip& clip, engine::vec3 point, float volume = 1.0f, float pitch = 1.0f);
    engine::AudioSource* PlayDelay(const Clip& clip, engine::vec3 point, float delay);
    // Loops until someone else stops or destroys it.
    engine::AudioSource* PlayLoop(const Clip& clip, engine::vec3 point);
    // Audio was just switched off: the sounds the switch allowed stop now rather than ring out.
    void StopSwitchedSounds();

private:
    struct Voice {
        engine::Transform* parent = nullptr;
        engine::vec3 position{0.0f};
        float volume = 1.0f;
        float pitch = 1.0f;
        float delay = 0.0f;
        bool loop = false;
    };
    engine::AudioSource* Create(const Clip& clip, const Voice& voice);
    engine::Routine PlayAfter(engine::Ref<engine::AudioSource> source, float delay);

    std::vector<engine::Ref<engine::AudioSource>> switched_;
};
