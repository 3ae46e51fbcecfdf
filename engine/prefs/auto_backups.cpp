/*
 * Copies the preferences into a slot of the backup store whenever accumulated play time crosses a
 * multiple of that slot's interval.
 */
#include "engine/prefs/auto_backups.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/prefs/prefs_export.h"

namespace engine {

void AutoBackups::Advance(double seconds) {
    const double before = played_;
    played_ += seconds;
    for (const Slot& slot : kSlots) {
        // Going from 59.5 to 60.5 turns 0 into 1 for the minute slot; a jump over several
        // multiples still gives one snapshot.
        if (std::floor(played_ / slot.everySeconds) == std::floor(before / slot.everySeconds)) continue;
        std::string error;
        if (!Take(store_, prefs_, slot.name, error)) Log::Warning(error);
    }
}

bool AutoBackups::Take(BackupStore& store, const PrefsBackend& prefs, const std::string& name, std::string& error) {
    const PrefEntries entries = prefs.All();
    return store.Put(name, PrefsToExport(entries), static_cast<int>(entries.size()), error);
}

}  // namespace engine
