#pragma once
// The game's clips, made by the generators of sound_synth.h and registered under "Audio/{name}"
// (the clip's name is the part after "Audio/"). A clip is made on its first load: on a loader
// thread for async loads, so the music and effects never hold up a frame.
//
//   Audio/Music            the ambient pad, stereo, looping
//   Audio/click_point      a tap: a short high pluck
//   Audio/bubble_audio     a purchase: a rising bubble
//   Audio/win_audio        a completed layer: a rising three-note chime
//   Audio/achievePlanet    a finished body: a fuller five-note chime
//   Audio/whoosh           a camera flight
//   Audio/cut_hand         a snip;  Audio/ouch_voice  a small falling voice
//   Audio/WarpDriveStart, Audio/WarpDriveMiddle (loops), Audio/WarpDriveEnd   the warp
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"

namespace assets {

inline constexpr std::string_view kSoundFolder = "Audio/";

std::span<const std::string_view> GameSoundNames();
// Null for a name that is not one of GameSoundNames().
std::shared_ptr<engine::AudioClip> MakeGameSound(std::string_view name);
void RegisterGameSounds(engine::Resources& resources);

}  // namespace assets
