#pragma once
// What one simulator run plays: the strategies (one, or several by commas, each played with
// the same settings into one report), how long, where its report goes, the player's taps, the
// seed of every random draw, whether reward videos are watched, whether the black hole is
// taken, and the store it starts from (empty for a fresh game).
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/prefs/prefs_backend.h"

struct SimOptions {
    std::string strategy;
    double hours = 0.0;
    std::filesystem::path out;
    // Taps on the sky a second; none for the idle strategy whatever is asked.
    double tapsPerSecond = 5.0;
    std::uint32_t seed = 1;
    bool videos = true;
    bool blackHole = false;
    engine::PrefEntries start;
};
