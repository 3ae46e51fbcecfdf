#pragma once
// The `orrery` command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool dumpPrefs = false;
    bool demo = false;
    // Analytics events are written to the data folder unless this (or the setting) says no.
    bool noAnalytics = false;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> frames;
    // --demo-videos [MODE]: the desktop's demo video service for this run ("on" without a mode).
    std::optional<std::string> demoVideos;
    int windowWidth = 540;
    int windowHeight = 960;
    bool help = false;
};

// Parses the arguments; on a bad argument returns none and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();
