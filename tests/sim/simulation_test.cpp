// Whole simulator runs on the real game. A 24-hour run is bench/sim/day_run; here the runs
// are as long as the test suite affords: a quarter of an hour from a fresh store, twice.
#include "sim/simulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "core/game_data.h"
#include "tests/support/galaxy_one_complete.h"

#include <fmt/format.h>

#include "tests/engine/prefs/temp_dir.h"
#include "tests/sim/picture.h"
#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;

using test_support::ReadFile;

// A browser to look at the page with, where one is installed.
std::optional<fs::path> Chromium() {
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
        if (fs::exists(path)) return fs::path(path);
    }
    return std::nullopt;
}

class SimulationTest : public testing::Test {
protected:
    // The page as headless Chromium draws it straight from its folder: its heading is inked and
    // its charts show in the first strategy's colour, so the pictures it names were found.
    void ExpectBrowserShows(const fs::path& page) {
        const auto chromium = Chromium();
        if (!chromium) return;
        const fs::path shot = folder_ / "page.png";
        const std::string command = fmt::format(
            "'{}' --headless --disable-gpu --no-sandbox --hide-scrollbars --window-size=1200,2000 --screenshot='{}' "
            "'file://{}' > /dev/null 2>&1",
            chromium->string(), shot.string(), fs::absolute(page).string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const test_support::Picture picture(shot);
        ASSERT_TRUE(picture.ok());
        EXPECT_TRUE(picture.ColumnsIn(20, 80).any()) << "no heading";
        EXPECT_GT(picture.Count(41, 107, 199, 12), 500) << "no chart drawn";
    }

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
    EXPECT_EQ(svg, 5);
    EXPECT_EQ(png, 5);
    // The samples behind the charts, once a simulated minute.
    std::istringstream samples(ReadFile(folder_ / "first" / "samples.csv"));
    std::getline(samples, line);
    EXPECT_EQ(line, "seconds,atoms,atoms_earned,production,level,galaxy,diamonds");
    int rows = 0;
    while (std::getline(samples, line)) ++rows;
    EXPECT_GE(rows, 10);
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
    options.strategy = "greedy,greedy";
    EXPECT_EQ(RunSimulation(options, error), 2);
    EXPECT_EQ(error, "strategy greedy is named twice");
    options.strategy = "greedy";
    options.blackHole = true;
    options.videos = false;
    EXPECT_EQ(RunSimulation(options, error), 2);
    EXPECT_EQ(error, "--black-hole needs reward videos: the black hole is paid for with one");
    EXPECT_FALSE(fs::exists(folder_ / "none"));
}

// Two strategies with the same seed into one report: one CSV of each kind with a strategy
// column, a summary row and a table of waits per strategy, and both on every chart.
TEST_F(SimulationTest, TwoStrategiesShareOneReport) {
    SimOptions options = Greedy(0.25);
    options.strategy = "greedy,idle";
    const std::string events = Run(options, "both");
    EXPECT_EQ(events.substr(0, events.find('\n')), "strategy,seconds,event,galaxy,body,name,value");
    EXPECT_NE(events.find("\ngreedy,"), std::string::npos);
    EXPECT_NE(events.find("\nidle,"), std::string::npos);
    const std::string samples = ReadFile(folder_ / "both" / "samples.csv");
    EXPECT_EQ(samples.substr(0, samples.find('\n')), "strategy,seconds,atoms,atoms_earned,production,level,galaxy,diamonds");
    EXPECT_NE(samples.find("\nidle,"), std::string::npos);

    const std::string page = ReadFile(folder_ / "both" / "report.html");
    const auto count = [&page](const std::string& text) {
        int n = 0;
        for (size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<tr class=\"strategy\"><th>greedy</th>"), 1);
    EXPECT_EQ(count("<tr class=\"strategy\"><th>idle</th>"), 1);
    EXPECT_EQ(count("<table class=\"waits\""), 2);
    EXPECT_EQ(count("<img src="), 5);
    // A short run is still opening when it ends: no stall.
    EXPECT_EQ(count("before the content did</td><td>no</td>"), 2) << page;
    // The page stands alone: nothing fetched from elsewhere.
    EXPECT_EQ(page.find("http"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    for (const char* chart : {"atoms", "production", "unlocks", "pacing", "payback"}) {
        const std::string svg = ReadFile(folder_ / "both" / (std::string(chart) + ".svg"));
        EXPECT_NE(svg.find("<svg"), std::string::npos) << chart;
    }
    ExpectBrowserShows(folder_ / "both" / "report.html");
}

// A store at the end of the journey: every body of galaxies 1 to 5 at its last grade, their
// videos watched, playing galaxy 5.
engine::PrefEntries JourneyDoneStore() {
    auto prefs = std::make_shared<engine::MemoryPrefs>();
    const auto previous = engine::PlayerPrefs::Backend();
    engine::PlayerPrefs::SetBackend(prefs);
    engine::PrefEntries start = GalaxyOneCompleteStore();
    for (const auto& [key, value] : start) prefs->Set(key, value);
    AllPlanetData record = GameData::GetAllGameData();
    for (int galaxy = 2; galaxy < GameData::GalaxyCount; ++galaxy) {
        std::vector<PlanetData>& list = *record.PlanetList(galaxy);
        list.clear();
        for (int i = 0; i < GameData::BodyCountOf(galaxy); ++i) {
            list.push_back({i, "", GameData::GetPlanetGradeMax(i, galaxy), true});
        }
        GameData::UnlockedGalaxyLastPlanet(galaxy);
    }
    GameData::SaveDataWhenLeave(record);
    GameData::SetMoneyNumLevel(GameData::GalaxyCount - 2);
    GameData::SetCurrentGalaxyIndex(GameData::GalaxyCount - 1);
    engine::PlayerPrefs::SetBackend(previous);
    return prefs->All();
}

TEST_F(SimulationTest, WithTheJourneyDoneThePlayerTakesTheBlackHoleAndStartsAgain) {
    SimOptions options = Greedy(0.15);
    options.start = JourneyDoneStore();
    options.blackHole = true;
    const std::string csv = Run(options, "hole");
    const size_t hole = csv.find(",blackhole,5,-1,,2\n");
    ASSERT_NE(hole, std::string::npos) << csv;
    // The new journey opens galaxy 1 with its Sun, and Mercury again after it.
    EXPECT_NE(csv.find(",galaxy,1,-1,,1\n", hole), std::string::npos) << csv;
    EXPECT_NE(csv.find(",unlock,1,1,Mercury,1\n", hole), std::string::npos) << csv;
    // The waits of the second journey are its own rows.
    EXPECT_NE(ReadFile(folder_ / "hole" / "report.html").find("<td>2</td></tr>"), std::string::npos);
}

}  // namespace
