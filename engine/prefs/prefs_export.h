#pragma once
// The store's keys as one versioned JSON object, for export files and backups:
//   {"orrery_export":1,"prefs":{"KEY":{"int":5},"SPEED":{"float":0.5},"NAME":{"string":"Sun"}}}
// Reading checks the whole text first and fills nothing on any error.
#include <string>
#include <string_view>

#include "engine/json/json_result.h"
#include "engine/prefs/prefs_backend.h"

namespace engine {

inline constexpr int kPrefsExportVersion = 1;

std::string PrefsToExport(const PrefEntries& entries);
JsonResult PrefsFromExport(std::string_view text, PrefEntries& entries);
// Makes the store hold exactly these entries, then saves it.
bool ReplacePrefs(PrefsBackend& prefs, const PrefEntries& entries);

}  // namespace engine
