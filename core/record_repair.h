#pragma once
// Records that read well but hold values the game can never reach (a hand-edited or damaged
// store) are brought back into range on load instead of being obeyed, and every text that is
// replaced is kept under a rotating backup key first.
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

// Clamps each field to its range; returns the names of the fields it changed, empty when the
// record was valid (and is then left exactly as it was).
std::vector<std::string> Repair(AllPlanetData& data);
std::vector<std::string> Repair(SinglePlanetEntity& entity);
// Counts below zero, amounts that are negative or not finite, and a galaxy list of another length.
std::vector<std::string> Repair(PlayStats& stats);
// The same for the keys the record is played with (money level 0 to 5, galaxy 1 to 6), in
// the store, each old value kept under its backup key; logs one line when it repaired any.
std::vector<std::string> RepairRecordKeys();

// Why entries meant to replace the store (an import) hold a record text the game cannot
// read; empty when they can all be read.
std::string ProblemWithRecords(const engine::PrefEntries& entries);

}  // namespace record_repair
