#include "engine/prefs/default_prefs_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // A session without HOME (some service launchers) still has a home in the user database.
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return {};
}

std::filesystem::path DataFolder() {
    // Relative values are to be ignored, as the base-directory convention says.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && std::filesystem::path(data).is_absolute()) {
        return data;
    }
    return HomeFolder() / ".local" / "share";
}

}  // namespace

std::filesystem::path DefaultPrefsPath() { return DataFolder() / "orrery" / "prefs.sqlite3"; }

}  // namespace engine
