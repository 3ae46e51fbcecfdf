// Whole simulator runs on the real game. A 24-hour run is bench/sim/day_run; here the runs
// are as long as the test suite affords: a quarter of an hour from a fresh store, twice.
#include "sim/simulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/galaxy_one_complete.h"

#include "tests/engine/prefs/temp_dir.h"
#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;

using test_support::ReadFile;

class SimulationTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

    // A run into its own folder; its CSV.
    std::string Run(SimOptions options, const std::string& name) {
        options.out = folder_ / name;
        std::string error;
        EXPECT_EQ(RunSimulation(options, error), 0) << error;
        return ReadFile(options.out / "events.csv");
    }

    static SimOptions Greedy(double hours) {
        SimOptions options;
        options.strategy = "greedy";
        options.hours = hours;
        options.seed = 7;
        return options;
    }

    engine::testing::TempDir temp_;
    const fs::path& folder_ = temp_.path();
};

TEST_F(SimulationTest, AGreedyRunIsTheSameForItsSeedAndItsReportShowsItsCharts) {
    const std::string first = Run(Greedy(0.25), "first");
    const std::string second = Run(Greedy(0.25), "second");
    EXPECT_EQ(first, second);

    // Times never go back, and the run got somewhere: Mercury and more opened.
    std::istringstream lines(first);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "seconds,event,galaxy,body,name,value");
    double last = 0.0;
    int unlocks = 0;
    while (std::getline(lines, line)) {
        const double seconds = std::stod(line.substr(0, line.find(',')));
        EXPECT_GE(seconds, last) << line;
        EXPECT_LE(seconds, 0.25 * 3600.0 + 1.0) << line;
        last = seconds;
        unlocks += line.find(",unlock,1,") != std::string::npos;
    }
    EXPECT_GE(unlocks, 2) << first;

    // Every picture and file the page names is there and not empty, both the SVG and the PNG.
    const std::string page = ReadFile(folder_ / "first" / "report.html");
    const std::regex reference(R"re((?:src|href)="([^"]+)")re");
    int svg = 0, png = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), reference); it != std::sregex_iterator(); ++it) {
        const fs::path file = folder_ / "first" / (*it)[1].str();
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_GT(fs::file_size(file), 0u) << file;
        svg += file.extension() == ".svg";
        png += file.extension() == ".png";
        if (file.extension() == ".png") {
            EXPECT_EQ(ReadFile(file).substr(1, 3), "PNG") << file;
        }
        if (file.extension() == ".svg") {
            EXPECT_NE(ReadFile(file).find("<svg"), std::string::npos) << file;
        }
    }
    EXPECT_EQ(svg, 3);
    EXPECT_EQ(png, 3);
}

TEST_F(SimulationTest, WithTheMilkyWayCompleteThePlayerTakesTheWayOnToAndromeda) {
    SimOptions options = Greedy(0.05);
    options.start = GalaxyOneCompleteStore();
    const std::string csv = Run(options, "on");
    EXPECT_NE(csv.find(",galaxy,2,-1,,2\n"), std::string::npos) << csv;
    // The new galaxy's first body is named as its row names it, from the first moment.
    EXPECT_NE(csv.find(",unlock,2,0,Twin Suns,0\n"), std::string::npos) << csv;
}

// The last grade bought in the run: the way on then sits below the rows on show, and the
// player scrolls to it.
TEST_F(SimulationTest, ThePlayerWhoCompletesTheMilkyWayMovesOnToAndromeda) {
    SimOptions options = Greedy(0.05);
    options.start = GalaxyOneCompleteStore(1);
    const std::string csv = Run(options, "last");
    EXPECT_NE(csv.find(",layer,1,8,Neptune,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",galaxy,2,-1,,2\n"), std::string::npos) << csv;
}

TEST_F(SimulationTest, AnUnknownStrategyIsRefusedWithTheNames) {
    SimOptions options = Greedy(0.01);
    options.strategy = "lazy";
    options.out = folder_ / "none";
    std::string error;
    EXPECT_EQ(RunSimulation(options, error), 2);
    EXPECT_EQ(error, "unknown strategy lazy (the strategies: greedy, cheapest, idle)");
    EXPECT_FALSE(fs::exists(folder_ / "none"));
}

}  // namespace
