#pragma once
// The player's statistics over every run: time played in the galaxies, atoms earned in total and
// per galaxy, taps, purchases, videos watched and the best production. The production keeps
// the live copy while a galaxy is played and writes it with every write of the progress record,
// so both reach the disk in the same commit. Black-hole restarts and resets keep it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/json/json_record.h"

struct PlayStats {
    static constexpr std::string_view PREF_PLAY_STATS = "PREF_PLAY_STATS";
    static constexpr int GalaxyCount = 6;

    std::int64_t secondsPlayed = 0;
    // Single atoms (not units of a money level), galaxy g at entry g - 1.
    std::vector<double> atomsEarned = std::vector<double>(GalaxyCount, 0.0);
    std::int64_t taps = 0;      // the player's own
    std::int64_t autoTaps = 0;  // made by the auto-tap buff
    std::int64_t purchases = 0;
    std::int64_t videosWatched = 0;
    double bestProduction = 0.0;  // single atoms per second

    // The stored record, or a fresh one; unreadable text is backed up and replaced.
    static PlayStats Load();
    // Written, not committed: the save or commit that follows carries it.
    void Store() const;

    // `count` atoms in units of `moneyLevel`, as single atoms.
    static double SingleAtoms(std::int64_t count, int moneyLevel);
    void EarnAtoms(int galaxy, double singleAtoms);
    void NoteProduction(double singleAtomsPerSecond);
    double TotalAtomsEarned() const;
    // Zero for a galaxy outside 1 to 6.
    double AtomsEarnedIn(int galaxy) const;

    bool operator==(const PlayStats&) const = default;
    ENGINE_RECORD(PlayStats, secondsPlayed, atomsEarned, taps, autoTaps, purchases, videosWatched, bestProduction)
};
