#pragma once
// Snapshots of the live store taken while the game runs, counted in play time: one slot each
// for every minute, every 5, every 20 and every 60 minutes, so a bad moment can be undone
// from several points in the past.
#include <array>
#include <string>

#include "engine/prefs/backup_store.h"
#include "engine/prefs/prefs_backend.h"

namespace engine {

class AutoBackups {
public:
    struct Slot {
        const char* name;
        double everySeconds;
    };
    static constexpr std::array<Slot, 4> kSlots{{{"every-minute", 60.0},
                                                 {"every-5-minutes", 300.0},
                                                 {"every-20-minutes", 1200.0},
                                                 {"every-hour", 3600.0}}};

    AutoBackups(BackupStore& store, const PrefsBackend& prefs) : store_(store), prefs_(prefs) {}

    // Play time since the last call; takes the snapshots that fell due.
    void Advance(double seconds);

    // One snapshot of `prefs` into the named slot; false with `error` when it failed.
    static bool Take(BackupStore& store, const PrefsBackend& prefs, const std::string& name, std::string& error);

private:
    BackupStore& store_;
    const PrefsBackend& prefs_;
    double played_ = 0.0;
};

}  // namespace engine
