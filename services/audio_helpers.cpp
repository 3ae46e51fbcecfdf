/*
 * Builds the persistent music and effects objects once and applies the stored comfort settings to
 * the world while doing so.
 */
#include "services/audio_helpers.h"

#include "app/dont_destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/comfort_settings.h"
#include "services/music_bg_manager.h"
#include "services/my_audio_helper.h"

void CreateAudioHelpers(engine::World& world) {
    // Inactive objects count too, so a switched-off Helper does not lead to a second one; a
    // repeated call also leaves the audio levels as they are.
    if (world.FindIncludingInactive("Helper")) return;
    engine::GameObject& helper = world.CreateObject("Helper");
    helper.AddComponent<DontDestroy>();
    engine::GameObject& music = world.CreateObject("BgmHelper", &helper.transform());
    auto* musicManager = music.AddComponent<MusicBgManager>();
    musicManager->audioSource = music.AddComponent<engine::AudioSource>();
    musicManager->audioSource->channel = engine::AudioChannel::Music;
    // Made once per run, at its first scene: the stored volumes and text size start here.
    ComfortSettings::Apply(world);
    world.CreateObject("AudioHelper", &helper.transform()).AddComponent<MyAudioHelper>();
}
