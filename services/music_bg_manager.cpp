/*
 * Requests the music clip and turns play and pause wishes into calls on audioSource. Until the
 * clip is there, playWhenLoaded_ holds the wish: Play sets it, Pause clears it, and Update acts on
 * it after the load.
 */
#include "services/music_bg_manager.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

MusicBgManager* MusicBgManager::Find(const engine::World& world) {
    engine::GameObject* object = world.Find(ObjectPath);
    return object ? object->GetComponent<MusicBgManager>() : nullptr;
}

void MusicBgManager::Start() {
    if (!audioSource) return;
    if (!audioSource->clip) requests_.Request(world().resources(), MusicPath, loaded_);
    audioSource->loop = true;
    audioSource->volume = 0.3f;
    audioSource->pitch = 1.0f;
    if (Constants::IsUseAudio()) Play();
}

void MusicBgManager::Update() {
    if (!requests_.pending() || !requests_.Poll() || !audioSource) return;
    clips.push_back(loaded_);
    // Set before Play, which without a clip would only note the wish again.
    audioSource->clip = loaded_;
    if (playWhenLoaded_) Play();
}

bool MusicBgManager::playing() const { return playWhenLoaded_ || (audioSource && audioSource->isPlaying()); }

void MusicBgManager::Play() {
    if (!audioSource) return;
    playWhenLoaded_ = !audioSource->clip;
    if (playWhenLoaded_) return;
    if (audioSource->isPaused()) {
        audioSource->UnPause();
    } else {
        audioSource->Play();
    }
}

void MusicBgManager::Pause() {
    // Cleared so that a clip arriving during the pause stays silent.
    playWhenLoaded_ = false;
    if (audioSource) audioSource->Pause();
}

void MusicBgManager::pauseMusic() {
    if (Constants::IsUseAudio() && playing()) Pause();
}

void MusicBgManager::resumeMusic() {
    if (Constants::IsUseAudio() && !playing()) Play();
}

void MusicBgManager::ApplyAudioSwitch() {
    if (!Constants::IsUseAudio()) {
        // Calls Pause directly: the switch already reads off here, and pauseMusic would return
        // without pausing.
        Pause();
    } else if (!playing()) {
        Play();
    }
}
