#pragma once
#include <filesystem>

namespace engine {

// Where the player's preferences live: $XDG_DATA_HOME/orrery/prefs.sqlite3, or
// ~/.local/share/orrery/prefs.sqlite3 when that is unset or not absolute.
std::filesystem::path DefaultPrefsPath();

}  // namespace engine
