#pragma once
// The `orrery` command line. Every option is one row of the table in command_line.cpp, which
// also makes the --help text.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool dumpPrefs = false;
    bool demo = false;
    bool listBackups = false;
    // Analytics events are written to the data folder unless this (or the setting) says no.
    bool noAnalytics = false;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    // The scene to start at instead of the first one; checked against the game's scenes.
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> frames;
    // --demo-videos [MODE]: the desktop's demo video service for this run ("on" without a mode).
    std::optional<std::string> demoVideos;
    std::optional<std::string> restoreBackup;
    bool newGame = false;
    std::optional<std::filesystem::path> exportFile;
    std::optional<std::filesystem::path> importFile;
    // `simulate`: the economy simulator instead of a game (sim/), with its own options.
    bool simulate = false;
    std::optional<std::string> strategy;
    std::optional<double> hours;
    std::optional<std::filesystem::path> out;
    std::optional<double> tapsPerSecond;
    std::optional<unsigned> seed;
    std::optional<bool> videos;
    bool blackHole = false;
    // 0 x 0 unless --window: the window opens where the player left it.
    int windowWidth = 0;
    int windowHeight = 0;
    bool help = false;
    bool version = false;

    // One of the store tools (--dump-prefs, --list-backups, --restore-backup, --export,
    // --import) instead of a game.
    bool storeTool() const { return dumpPrefs || listBackups || restoreBackup || exportFile || importFile; }
};

// The longest session --seconds (or a simulation's --hours) may ask for: a week.
inline constexpr double kMaxSessionSeconds = 7 * 24 * 3600.0;
// More taps a second than any finger makes.
inline constexpr double kMaxTapsPerSecond = 30.0;

// Parses the arguments; on a bad argument returns none and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// Every option with one line each.
std::string Usage();
// The one line a bad option or value gets on stderr: what is wrong and where to look.
std::string BadUsageLine(const std::string& error);
// The manual page orrery(6) in roff: the same options as Usage(), with the files and exit statuses.
std::string ManPage(std::string_view version);
