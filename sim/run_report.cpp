/*
 * Turns the finished runs into CSV text, chart data and an HTML page, and writes them all into one
 * folder. WriteRunReport drives it: each chart has a builder that reads the records and returns a
 * chart for SaveChart, while ReportPage puts the tables together and refers to the charts by file
 * name. The index of a run in the list decides its colour, so the builders have to walk the runs
 * in the same order.
 */
#include "sim/run_report.h"

#include <fstream>
#include <map>

#include <fmt/format.h>

#include "sim/chart.h"
#include "sim/pacing.h"

namespace {

constexpr double kHour = 3600.0;
constexpr const char* kJourneyHours = "hours since the journey began";

// The stem is the page's heading and the name in its image links, so it must match the file name
// that WriteRunReport passes to SaveChart.
struct ChartFile {
    const char* stem;
    const char* caption;
};
constexpr ChartFile kCharts[] = {
    {"atoms", "The balance (a sawtooth: every purchase spends it) and, dashed, every atom earned so far."},
    {"production", "Atoms a second, the boost included."},
    {"unlocks", "When each body and galaxy opened, counted from the start of its journey."},
    {"pacing", "How long the player waited before each unlock: the tall dots are where the pace drags."},
    {"payback", "Each purchase's price over the production when it was bought: where buying stops paying back."},
};

// Works in a single pass over the input, so the ampersand that begins a replacement is not escaped
// a second time. Quotes are covered too, because WaitsTable puts a strategy's name inside an
// attribute.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

double EndSeconds(const ReportSettings& settings) { return settings.hours * kHour; }

std::string StrategyNames(const std::vector<StrategyRun>& runs) {
    std::string names;
    for (const StrategyRun& run : runs) names += (names.empty() ? "" : ", ") + run.strategy;
    return names;
}

// A strategy keeps its colour on every chart; its later journeys take the colours after all
// the strategies' own.
int ColourOf(size_t run, int journey, size_t runs) {
    // With 3 strategies, the one at index 1 gets colour 1 for its first journey and 1 + 3 = 4 for
    // its second. Journeys count from 1.
    return static_cast<int>(run + runs * static_cast<size_t>(journey - 1));
}

std::string JourneyName(const std::string& strategy, int journey) {
    return journey == 1 ? strategy : fmt::format("{}, journey {}", strategy, journey);
}

// One series per run, with the field given as a member pointer so that the balance, the earned
// atoms and the production share this code. The true goes with labels that say log scale; Pacing,
// in plain minutes, passes false.
LineChart Over(const std::vector<StrategyRun>& runs, const char* title, const char* label, double RunSample::*field) {
    LineChart chart{title, label, true, {}};
    for (size_t i = 0; i < runs.size(); ++i) {
        ChartSeries series{runs[i].strategy, {}, static_cast<int>(i)};
        for (const RunSample& s : runs[i].record.samples()) series.points.emplace_back(s.seconds / kHour, s.*field);
        chart.series.push_back(std::move(series));
    }
    return chart;
}

LineChart Atoms(const std::vector<StrategyRun>& runs) {
    LineChart chart = Over(runs, "Atoms over time", "whole atoms (log scale)", &RunSample::atoms);
    const LineChart earned = Over(runs, "", "", &RunSample::atomsEarned);
    for (size_t i = 0; i < runs.size(); ++i) {
        // Index i still means run i's balance here, because the earned series are added behind all
        // the balances: two runs give balance, balance, earned, earned. The copied series keeps
        // its colour index, so a run's dashed line matches its solid one.
        chart.series[i].name = runs[i].strategy + ": balance";
        ChartSeries total = earned.series[i];
        total.name = runs[i].strategy + ": earned";
        total.dashed = true;
        chart.series.push_back(std::move(total));
    }
    return chart;
}

std::vector<std::vector<UnlockWait>> OpeningsByRun(const std::vector<StrategyRun>& runs) {
    std::vector<std::vector<UnlockWait>> openings;
    for (const StrategyRun& run : runs) openings.push_back(OpeningsOf(run.record.events(), run.record.locked()));
    return openings;
}

// Takes the journey of the last opening as the count, so the openings must be in journey order. A
// run that opened nothing still has one journey, which gives it a series on the chart.
int JourneysOf(const std::vector<UnlockWait>& openings) { return openings.empty() ? 1 : openings.back().journey; }

// A row per body or galaxy, in the order they first opened, with a bar per strategy and journey.
BarChart Unlocks(const std::vector<StrategyRun>& runs) {
    BarChart chart{"Time to unlock each body and galaxy", "body or galaxy", kJourneyHours, {}, {}};
    // Maps a name to its place in chart.rows. It is shared by all the runs, so a body opened by
    // several strategies gets one row with several bars.
    std::map<std::string, size_t> rowOf;
    const auto openings = OpeningsByRun(runs);
    for (size_t i = 0; i < runs.size(); ++i) {
        for (int journey = 1; journey <= JourneysOf(openings[i]); ++journey) {
            const size_t series = chart.series.size();
            chart.series.push_back({JourneyName(runs[i].strategy, journey), ColourOf(i, journey, runs.size())});
            for (const UnlockWait& opening : openings[i]) {
                if (opening.journey != journey) continue;
                const auto [row, added] = rowOf.try_emplace(opening.what, chart.rows.size());
                if (added) chart.rows.push_back({opening.what, {}});
                std::vector<double>& hours = chart.rows[row->second].hours;
                // A value of -1 marks a series without a bar in this row. If a body is first
                // opened by series 2, the row grows to three places, -1, -1 and then its hours.
                // Series numbers only rise, so this resize does not cut off an earlier value.
                hours.resize(series + 1, -1.0);
                hours[series] = opening.sinceStart / kHour;
            }
        }
    }
    // Rows that the later series did not open are still short; this fills them up so that every
    // row has one place per series.
    for (BarRow& row : chart.rows) row.hours.resize(chart.series.size(), -1.0);
    return chart;
}

LineChart Pacing(const std::vector<StrategyRun>& runs, const ReportSettings& settings) {
    LineChart chart{"Wait before each unlock", "minutes waited", false, {}, true, kJourneyHours, settings.hours};
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunPace pace = PaceOf(runs[i].record.events(), runs[i].record.locked());
        // Each journey gets a series even if it has no waits. A dot lies at the hours since its
        // journey began and the minutes waited: an unlock 5400 seconds in, after a wait of 600, is
        // at 1.5 and 10.
        for (int journey = 1; journey <= pace.journeys; ++journey) {
            ChartSeries series{JourneyName(runs[i].strategy, journey), {}, ColourOf(i, journey, runs.size())};
            for (const UnlockWait& wait : pace.waits) {
                if (wait.journey == journey) series.points.emplace_back(wait.sinceStart / kHour, wait.waited / 60.0);
            }
            chart.series.push_back(std::move(series));
        }
    }
    return chart;
}

LineChart Payback(const std::vector<StrategyRun>& runs, const ReportSettings& settings) {
    LineChart chart{"Payback of each purchase", "seconds of production (log scale)", true, {}, true, "simulated hours",
                    settings.hours};
    for (size_t i = 0; i < runs.size(); ++i) {
        ChartSeries series{runs[i].strategy, {}, static_cast<int>(i)};
        // Time counts from the start of the run here, not of the journey, so a strategy's
        // purchases from all its journeys stay in one series.
        for (const RunPurchase& p : runs[i].record.purchases()) series.points.emplace_back(p.seconds / kHour, p.paybackSeconds);
        chart.series.push_back(std::move(series));
    }
    return chart;
}

int Count(const RunRecord& record, const char* kind) {
    int n = 0;
    for (const RunEvent& e : record.events()) n += e.kind == kind;
    return n;
}

std::string SettingsTable(const std::vector<StrategyRun>& runs, const ReportSettings& settings) {
    std::string table = "<table class=\"settings\">\n";
    table += fmt::format("<tr><th>Simulated</th><td>{:g} h</td></tr>\n", settings.hours);
    table += fmt::format("<tr><th>Seed</th><td>{}</td></tr>\n", settings.seed);
    table += fmt::format("<tr><th>Reward videos</th><td>{}</td></tr>\n", settings.videos ? "all" : "none");
    table += fmt::format("<tr><th>Black hole</th><td>{}</td></tr>\n",
                         settings.blackHole ? "taken once the journey has nothing left to open (every body of galaxy 5)"
                                            : "never taken");
    // The sum over the runs; the summary table gives each run's own time.
    double wall = 0.0;
    for (const StrategyRun& run : runs) wall += run.wallSeconds;
    table += fmt::format("<tr><th>Wall time</th><td>{:.1f} s</td></tr>\n</table>\n", wall);
    return table;
}

std::string SummaryRow(const StrategyRun& run, const ReportSettings& settings) {
    const RunRecord& record = run.record;
    const RunPace pace = PaceOf(record.events(), record.locked());
    const auto waits = LongestFirst(pace.waits);
    // The name is escaped here, so the text goes into the row below as it is. The list may be
    // empty, and front() is read only when it is not.
    const std::string longest =
        waits.empty() ? "none" : fmt::format("{:.1f} min before {}", waits.front().waited / 60.0, Escaped(waits.front().what));
    const std::string stall = StallLine(record.events(), record.locked(), settings.videos, EndSeconds(settings));
    return fmt::format(
        "<tr class=\"strategy\"><th>{}</th><td>{:g}</td><td>{:.1f} s</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td>"
        "<td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>\n",
        Escaped(run.strategy), run.tapsPerSecond, run.wallSeconds, pace.bodiesUnlocked, Count(record, "layer"),
        Count(record, "level"), Count(record, "galaxy"), Count(record, "blackhole"), longest,
        Escaped(ContentEndLine(record.events(), record.locked(), EndSeconds(settings))),
        stall.empty() ? "no" : Escaped(stall));
}

// The headings must keep the order and number of the cells that SummaryRow writes.
std::string SummaryTable(const std::vector<StrategyRun>& runs, const ReportSettings& settings) {
    std::string table = "<table class=\"summary\">\n<tr><th>Strategy</th><th>Taps a second</th><th>Wall time</th>"
                        "<th>Bodies unlocked</th><th>Layers completed</th><th>Levels reached</th>"
                        "<th>Galaxies entered</th><th>Black holes taken</th><th>Longest wait</th>"
                        "<th>Content</th><th>Stalled</th></tr>\n";
    for (const StrategyRun& run : runs) table += SummaryRow(run, settings);
    return table + "</table>\n";
}

std::string WaitsTable(const StrategyRun& run) {
    const RunPace pace = PaceOf(run.record.events(), run.record.locked());
    std::string table = fmt::format("<h3>{}</h3>\n<table class=\"waits\" data-strategy=\"{}\">\n"
                                    "<tr><th>Waited</th><th>For</th><th>Opened at</th><th>Journey</th></tr>\n",
                                    Escaped(run.strategy), Escaped(run.strategy));
    for (const UnlockWait& wait : LongestFirst(pace.waits)) {
        // The opening time is counted from the start of the run, while the unlock and pacing
        // charts count from the start of the journey.
        table += fmt::format("<tr><td>{:.1f} min</td><td>{}</td><td>{:.2f} h</td><td>{}</td></tr>\n", wait.waited / 60.0,
                             Escaped(wait.what), wait.seconds / kHour, wait.journey);
    }
    return table + "</table>\n";
}

// With several strategies each line starts with its strategy's name.
std::string Csv(const std::vector<StrategyRun>& runs, const char* header,
                std::string (RunRecord::*rows)(const std::string&) const) {
    // A single run gets the plain header and an empty prefix, so there is no strategy column. The
    // member pointer chooses between event rows and sample rows, and the header passed in has to
    // belong to the same kind.
    if (runs.size() == 1) return std::string(header) + "\n" + (runs[0].record.*rows)("");
    std::string text = std::string("strategy,") + header + "\n";
    // The prefix, such as "greedy,", fills the first column of each row.
    for (const StrategyRun& run : runs) text += (run.record.*rows)(run.strategy + ",");
    return text;
}

// Binary mode keeps line ends as written on every platform. The flush comes before the test
// because a write error may show only when the buffer is emptied; a file that did not open also
// gives false.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

// Links to the charts and CSVs by bare file name, so the page works only when it lies in the same
// folder with them. It reads just the runs and settings, not the files.
std::string ReportPage(const std::vector<StrategyRun>& runs, const ReportSettings& settings) {
    const std::string names = Escaped(StrategyNames(runs));
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += fmt::format("<title>Orrery simulation: {}</title>\n", names);
    page += "<style>body{font-family:sans-serif;max-width:1100px;margin:2em auto;color:#222}"
            "td,th{padding:2px 12px;text-align:left;vertical-align:top}img{max-width:100%;border:1px solid #ddd}"
            "table.summary tr:nth-child(even),table.waits tr:nth-child(even){background:#f3f3f3}</style>\n";
    page += "</head>\n<body>\n";
    page += fmt::format("<h1>Simulated play: {}</h1>\n", names);
    page += SettingsTable(runs, settings);
    page += "<h2>Summary</h2>\n" + SummaryTable(runs, settings);
    page += "<p>Every event with its time: <a href=\"events.csv\">events.csv</a>; the series behind the charts, "
            "once a simulated minute: <a href=\"samples.csv\">samples.csv</a></p>\n";
    for (const ChartFile& chart : kCharts) {
        page += fmt::format("<h2>{0}</h2>\n<p>{1}</p>\n<p><img src=\"{0}.svg\" alt=\"{0}\"><br><a href=\"{0}.png\">{0}.png</a></p>\n",
                            chart.stem, chart.caption);
    }
    page += "<h2>Waits between unlocks, longest first</h2>\n";
    for (const StrategyRun& run : runs) page += WaitsTable(run);
    page += "</body>\n</html>\n";
    return page;
}

bool WriteRunReport(const std::filesystem::path& folder, const std::vector<StrategyRun>& runs,
                    const ReportSettings& settings, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code is tested rather than the call's result, which is also false when the folder
    // already exists.
    if (ec) return (error = fmt::format("cannot make {}: {}", folder.string(), ec.message()), false);
    bool ok = WriteText(folder / "events.csv", Csv(runs, RunRecord::kEventsHeader, &RunRecord::EventRows));
    // The call stands before "&& ok" so that it runs even after an earlier failure. The other way
    // round, the first file that failed would stop all the later ones from being written.
    ok = WriteText(folder / "samples.csv", Csv(runs, RunRecord::kSamplesHeader, &RunRecord::SampleRows)) && ok;
    ok = SaveChart(Atoms(runs), folder / "atoms") && ok;
    ok = SaveChart(Over(runs, "Production over time", "whole atoms a second (log scale)", &RunSample::production),
                   folder / "production") && ok;
    ok = SaveChart(Unlocks(runs), folder / "unlocks") && ok;
    ok = SaveChart(Pacing(runs, settings), folder / "pacing") && ok;
    ok = SaveChart(Payback(runs, settings), folder / "payback") && ok;
    ok = WriteText(folder / "report.html", ReportPage(runs, settings)) && ok;
    if (!ok) error = "cannot write the report in " + folder.string();
    return ok;
}
