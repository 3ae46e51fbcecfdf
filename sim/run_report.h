#pragma once
// A run's report in its folder: "events.csv", the charts "atoms", "production" and "unlocks"
// (each as .svg and .png) and the page "report.html" that shows them on one page.
#include <filesystem>
#include <string>

#include "sim/run_record.h"

struct RunSummary {
    std::string strategy;
    double hours = 0.0;
    unsigned seed = 0;
    double tapsPerSecond = 0.0;
    bool videos = false;
    double wallSeconds = 0.0;
};

// False, with `error` saying what, when a file could not be written.
bool WriteRunReport(const std::filesystem::path& folder, const RunRecord& record, const RunSummary& summary,
                    std::string& error);
// The page itself, for the charts and the CSV beside it.
std::string ReportPage(const RunRecord& record, const RunSummary& summary);
