/*
 * Keeps the volumes and text size in the player preferences and hands them to the world as
 * factors. The setters and NextTextScale only store, leaving the world as it is until Apply runs.
 * Limits are enforced on reading too, so an out-of-range stored number does not reach the world.
 */
#include "services/comfort_settings.h"

#include <algorithm>

#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"

using engine::PlayerPrefs;

namespace {

constexpr int kScales[] = {100, 125, 150};

int Volume(const char* key) { return std::clamp(PlayerPrefs::GetInt(key, 100), 0, 100); }

void SetVolume(const char* key, int volume) { PlayerPrefs::SetInt(key, std::clamp(volume, 0, 100)); }

}  // namespace

int ComfortSettings::MusicVolume() { return Volume(PREF_MUSIC_VOLUME); }

int ComfortSettings::EffectsVolume() { return Volume(PREF_EFFECTS_VOLUME); }

void ComfortSettings::SetMusicVolume(int volume) { SetVolume(PREF_MUSIC_VOLUME, volume); }

void ComfortSettings::SetEffectsVolume(int volume) { SetVolume(PREF_EFFECTS_VOLUME, volume); }

int ComfortSettings::TextScalePercent() {
    const int stored = PlayerPrefs::GetInt(PREF_TEXT_SCALE, 100);
    // The largest allowed size not above the stored one (a hand-edited 140 reads as 125).
    int chosen = kScales[0];
    // Needs kScales in rising order, since the last match wins; a stored 90 matches none and stays
    // at 100.
    for (const int scale : kScales) {
        if (scale <= stored) chosen = scale;
    }
    return chosen;
}

int ComfortSettings::NextTextScale() {
    const int now = TextScalePercent();
    // TextScalePercent returns only members of kScales, so the search succeeds and at + 1 is at
    // most the end; a stored 140 reads as 125 and becomes 150.
    const auto* at = std::find(std::begin(kScales), std::end(kScales), now);
    const int next = (at + 1 == std::end(kScales)) ? kScales[0] : *(at + 1);
    PlayerPrefs::SetInt(PREF_TEXT_SCALE, next);
    return next;
}

std::string ComfortSettings::TextScaleLabel(int percent) { return std::to_string(percent) + " %"; }

void ComfortSettings::Apply(engine::World& world) {
    world.SetAudioLevels({static_cast<float>(EffectsVolume()) / 100.0f, static_cast<float>(MusicVolume()) / 100.0f});
    world.SetTextScale(static_cast<float>(TextScalePercent()) / 100.0f);
}
