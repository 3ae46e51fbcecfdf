#pragma once
// The player's comfort settings, kept in the store: the music and effects volumes (0 to 100,
// in steps of 10 on the settings screen) and the text size (100, 125 or 150 %). The sound
// switch still mutes both volumes; these only scale what it lets through.
#include <string>

namespace engine {
class World;
}

class ComfortSettings {
public:
    ComfortSettings() = delete;

    static constexpr const char* PREF_MUSIC_VOLUME = "PREF_MUSIC_VOLUME";
    static constexpr const char* PREF_EFFECTS_VOLUME = "PREF_EFFECTS_VOLUME";
    static constexpr const char* PREF_TEXT_SCALE = "PREF_TEXT_SCALE";
    static constexpr int kVolumeStep = 10;

    // Stored values out of range are read as the nearest allowed one.
    static int MusicVolume();
    static int EffectsVolume();
    static void SetMusicVolume(int volume);
    static void SetEffectsVolume(int volume);
    static int TextScalePercent();
    // 100 -> 125 -> 150 -> 100, stored.
    static int NextTextScale();
    // "125 %".
    static std::string TextScaleLabel(int percent);
    // Hands the stored values to the world: its mixes and its texts follow them from now on.
    static void Apply(engine::World& world);
};
