/*
 * Plays each sound on a temporary object. The public methods differ only in the Voice they fill in
 * and in whether they read the audio switch; Create does the rest. Plays at a point that passed
 * the switch are also remembered in `switched_`, so that StopSwitchedSounds can end them.
 */
#include "services/base_audio_controller.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

engine::AudioSource* BaseAudioController::Play(const Clip& clip, engine::Transform& emitter, float volume, float pitch) {
    return Create(clip, {&emitter, emitter.position(), volume, pitch, 0.0f, false});
}

engine::AudioSource* BaseAudioController::Play(const Clip& clip, engine::vec3 point, float volume, float pitch) {
    if (!Constants::IsUseAudio()) return nullptr;
    engine::AudioSource* source = Create(clip, {nullptr, point, volume, pitch, 0.0f, false});
    // References to players already destroyed are removed at each play, which keeps the list from
    // growing through a long run.
    std::erase_if(switched_, [](const engine::Ref<engine::AudioSource>& played) { return !played; });
    if (source) switched_.emplace_back(source);
    return source;
}

void BaseAudioController::StopSwitchedSounds() {
    for (const engine::Ref<engine::AudioSource>& played : switched_) {
        if (played) played->Stop();
    }
    switched_.clear();
}

engine::AudioSource* BaseAudioController::PlayDelay(const Clip& clip, engine::vec3 point, float delay) {
    return Create(clip, {nullptr, point, 1.0f, 1.0f, delay, false});
}

engine::AudioSource* BaseAudioController::PlayLoop(const Clip& clip, engine::vec3 point) {
    return Create(clip, {nullptr, point, 1.0f, 1.0f, 0.0f, true});
}

engine::AudioSource* BaseAudioController::Create(const Clip& clip, const Voice& voice) {
    if (!clip) return nullptr;
    engine::GameObject& object = world().CreateObject("Audio: " + clip->name, voice.parent);
    object.transform().SetPosition(voice.position);
    auto* source = object.AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->volume = voice.volume;
    source->pitch = voice.pitch;
    source->loop = voice.loop;
    // The wait runs as a coroutine on this controller, so the source is returned before it starts
    // to sound.
    if (voice.delay > 0.0f) {
        StartCoroutine(PlayAfter(engine::Ref<engine::AudioSource>(source), voice.delay));
    } else {
        source->Play();
    }
    // The delay counts towards the lifetime: a 2 s clip delayed by 0.5 s is destroyed after 2.5 s.
    if (!voice.loop) world().Destroy(&object, static_cast<double>(clip->length() + voice.delay));
    return source;
}

engine::Routine BaseAudioController::PlayAfter(engine::Ref<engine::AudioSource> source, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The player may be destroyed during the wait; the Ref then gives null and nothing plays.
    if (engine::AudioSource* alive = source.get()) alive->Play();
}
