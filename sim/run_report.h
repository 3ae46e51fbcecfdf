#pragma once
// A simulation's report in its folder: "events.csv" and "samples.csv" (with a strategy column
// when several strategies played), the charts "atoms", "production", "unlocks", "pacing" and
// "payback" (each as .svg and .png, one colour per strategy) and the page "report.html" that
// shows them with a summary row per strategy and its waits between unlocks.
#include <filesystem>
#include <string>
#include <vector>

#include "sim/run_record.h"

struct StrategyRun {
    std::string strategy;
    RunRecord record;
    double wallSeconds = 0.0;
    double tapsPerSecond = 0.0;
};

// What every strategy of the report played with.
struct ReportSettings {
    double hours = 0.0;
    unsigned seed = 0;
    bool videos = false;
    bool blackHole = false;
};

// False, with `error` saying what, when a file could not be written.
bool WriteRunReport(const std::filesystem::path& folder, const std::vector<StrategyRun>& runs,
                    const ReportSettings& settings, std::string& error);
// The page itself, for the charts and the CSVs beside it.
std::string ReportPage(const std::vector<StrategyRun>& runs, const ReportSettings& settings);
