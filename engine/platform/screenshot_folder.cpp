/*
 * Chooses where a picture is saved in two separate steps: a folder, then a name inside it. The
 * folder comes from the environment first and from user-dirs.dirs second, and it must already
 * exist as a directory to be used. Neither step creates anything on disk.
 */
#include "engine/platform/screenshot_folder.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace engine {
namespace {

// getenv returns null for an unset variable, and a std::string must not be built from null.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A user-dirs.dirs value: "$HOME/Pictures" or an absolute path, in double quotes.
std::optional<std::filesystem::path> Expand(std::string value, const std::string& home) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
        if (home.empty()) return std::nullopt;
        value = home + value.substr(5);
    }
    if (value.empty() || value.front() != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> PicturesFolder() {
    const std::string home = Env("HOME");
    if (auto set = Expand(Env("XDG_PICTURES_DIR"), home)) return set;
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {
        if (home.empty()) return std::nullopt;
        config = home + "/.config";
    }
    std::ifstream file(std::filesystem::path(config) / "user-dirs.dirs");
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(file, line);) {
        // The first line with the key decides, even when Expand rejects its value. A commented
        // line starts with # and so does not match.
        if (line.rfind(kKey, 0) == 0) return Expand(line.substr(kKey.size()), home);
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path ScreenshotFolder(const std::filesystem::path& fallback) {
    std::error_code error;
    // A pictures folder that is only the home folder itself means the user has none.
    const auto pictures = PicturesFolder();
    if (pictures && std::filesystem::is_directory(*pictures, error) &&
        !std::filesystem::equivalent(Env("HOME"), *pictures, error)) {
        return *pictures;
    }
    return fallback;
}

std::filesystem::path NewScreenshotFile(const std::filesystem::path& folder) {
    const std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = std::string("orrery-") + stamp;
    std::error_code error;
    std::filesystem::path file = folder / (stem + ".png");
    // A second picture within the same second gets -2, a third -3. When exists fails with an error
    // it answers false, which ends the loop with the current name.
    for (int n = 2; std::filesystem::exists(file, error); ++n) file = folder / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace engine
