/*
 * Checks the stored galaxy index once, in Awake, and leaves a playable one untouched. Otherwise
 * the planet record is turned into percentages, the highest unlocked galaxy is picked from them,
 * and the old value is backed up before the new one replaces it.
 */
#include "progression/current_galaxy_repair.h"

#include <fmt/format.h>
#include <string>

#include "core/all_planet_data.h"
#include "core/game_data.h"
#include "core/record_repair.h"
#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/prefs/player_prefs.h"
#include "progression/galaxy_completion.h"

namespace {

// The furthest galaxy the stored record opens; 1 without a readable record.
int FurthestOpenGalaxy() {
    AllPlanetData record;
    const std::string text = engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA, "");
    if (text.empty() || !engine::FromJson(text, record)) return 1;
    const auto percent = GalaxyCompletion::Of(record);
    int furthest = 1;
    // The scan goes on past a locked galaxy, so a later one still counts: 100, 50 and 90 % in
    // galaxies 1 to 3 give 4.
    for (int g = 2; g <= GalaxyCompletion::LastOpenGalaxy; ++g) {
        if (GalaxyCompletion::IsUnlocked(percent, g)) furthest = g;
    }
    return furthest;
}

}  // namespace

void CurrentGalaxyRepair::Awake() {
    const int stored = GameData::GetCurrentGalaxyIndex();
    if (GalaxyCompletion::IsPlayable(stored)) return;
    const int repaired = FurthestOpenGalaxy();
    engine::Log::Warning(fmt::format("{0}: {1} names no galaxy that can be played; repaired to {2}",
                                     GameData::CURRENT_GALAXY_INDEX, stored, repaired));
    record_repair::KeepBackup(GameData::CURRENT_GALAXY_INDEX, std::to_string(stored));
    GameData::SetCurrentGalaxyIndex(repaired);
}
