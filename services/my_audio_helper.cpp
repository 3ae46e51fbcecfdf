/*
 * Awake requests a clip for each effect field that is still empty, Update polls those requests
 * while some are pending, and the play methods hand the fields to the inherited Play.
 */
#include "services/my_audio_helper.h"

#include <string>

#include "assets/game_sounds.h"
#include "engine/scene/world.h"

void MyAudioHelper::Awake() {
    instance = this;
    // Each text is the asset's name under kSoundFolder, so "whoosh" is requested as that folder's
    // path with "whoosh" appended; an effect added here needs an asset of the same name.
    const std::pair<const char*, Clip*> fields[] = {
        {"achievePlanet", &achievePlanet}, {"click_point", &click_point}, {"cut_hand", &cut_hand},
        {"ouch_voice", &ouch_voice},       {"win_audio", &win_audio},     {"bubble_audio", &bubble_audio},
        {"whoosh", &whoosh},
    };
    for (const auto& [name, field] : fields) {
        // A clip that is already assigned is kept and not requested again.
        if (!*field) requests_.Request(world().resources(), std::string(assets::kSoundFolder) + name, *field);
    }
}

void MyAudioHelper::Update() {
    if (requests_.pending()) requests_.Poll();
}

void MyAudioHelper::PlayAchievePlanetAudio() { Play(achievePlanet, engine::vec3(0.0f), 1.0f); }
void MyAudioHelper::PlayTapPointAudio() { Play(click_point, engine::vec3(0.0f), 0.5f); }
void MyAudioHelper::PlayCutHandAudio() { Play(cut_hand, engine::vec3(0.0f), 0.5f); }
void MyAudioHelper::PlayOuchAudio() { Play(ouch_voice, engine::vec3(0.0f), 0.5f); }
void MyAudioHelper::PlayWinAudio() { Play(win_audio, engine::vec3(0.0f), 0.5f); }
void MyAudioHelper::PlayBubbleAudio() { Play(bubble_audio, engine::vec3(0.0f), 0.5f); }
void MyAudioHelper::PlayFlightAudio() { Play(whoosh, engine::vec3(0.0f), 0.5f); }
