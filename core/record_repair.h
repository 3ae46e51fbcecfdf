#pragma once
// Records that read well but hold values the game can never reach (a hand-edited or damaged
// store) are brought back into range on load instead of being obeyed, and every text that is
// replaced is kept under a rotating backup key first.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/all_planet_data.h"
#include "core/play_stats.h"
#include "core/single_planet_entity.h"
#include "engine/prefs/prefs_backend.h"

namespace record_repair {

// How many replaced texts each key keeps: "<key>_CORRUPT_BACKUP" is the newest, then
// "<key>_CORRUPT_BACKUP_2" up to "_5", the oldest, which the next one drops.
inline constexpr int kBackupsKept = 5;
std::string BackupKey(std::string_view key, int age);
// Keeps `text` as the newest backup of `key`, shifting the older ones down.
void KeepBackup(std::string_view key, const std::string& text);

// Clamps one field into [low, high], naming it in `repaired` when it moved.
void Clamp(int& value, int low, int high, std::string name, std::vector<std::string>& repaired);

// Clamps each field to its range; returns the names of the fields it changed, empty when the
// record was valid (and is then left exactly as it was).
std::vector<std::string> Repair(AllPlanetData& data);
std::vector<std::string> Repair(SinglePlanetEntity& entity);
// Counts below zero, amounts that are negative or not finite, and a galaxy list of another length.
std::vector<std::string> Repair(PlayStats& stats);
// The same for the single keys in the store: the money level (0 to 5), the galaxy (1 to 6),
// the check-in count (0 to 7) and the buffs' seconds are clamped; the check-in and wheel dates
// and the analytics device id, when unreadable, are emptied. Each old value is kept under its
// backup key; logs one line when it repaired any.
std::vector<std::string> RepairRecordKeys();

// Why the text under `key` in the entries cannot be read, as `problemWith` tells of a text;
// empty when the key is absent, empty or readable.
std::string ProblemWithText(const engine::PrefEntries& entries, std::string_view key,
                            const std::function<std::string(std::string_view)>& problemWith);

// Why entries meant to replace the store (an import) hold a record text the game cannot
// read; empty when they can all be read.
std::string ProblemWithRecords(const engine::PrefEntries& entries);

}  // namespace record_repair
