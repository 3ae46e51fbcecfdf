#pragma once
// Where F12 and sharing put their pictures: the user's pictures folder (XDG_PICTURES_DIR, as set in the
// environment or in $XDG_CONFIG_HOME/user-dirs.dirs), or `fallback` when there is none.
#include <filesystem>

namespace engine {

std::filesystem::path ScreenshotFolder(const std::filesystem::path& fallback);
// A file name that is not taken yet in `folder`: orrery-YYYYMMDD-HHMMSS.png, then -2, -3 ...
std::filesystem::path NewScreenshotFile(const std::filesystem::path& folder);

}  // namespace engine
