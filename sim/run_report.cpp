/*
 * Builds the run's result folder from the record: a CSV of events, three charts and an HTML page
 * that links them by relative name. WriteRunReport makes the folder first, then writes each part
 * and combines their results into one answer. The page takes its counts from the same events that
 * fill the CSV and the unlock chart, so they agree with each other.
 */
#include "sim/run_report.h"

#include <fstream>

#include <fmt/format.h>

#include "sim/chart.h"

namespace {

constexpr double kHour = 3600.0;
// Used both as file stems when saving and as links in the page. WriteRunReport picks them by
// index, so a change of order here must be matched there.
constexpr const char* kCharts[] = {"atoms", "production", "unlocks"};

std::string Escaped(const std::string& text) {
    std::string out;
    // Each source character is replaced once, so the ampersands of inserted entities are not
    // escaped again.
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

// The member pointer selects which sampled value is drawn, so one function serves both line
// charts. A sample at 1800 s lands at 0.5 on the hour axis, and the value axis is logarithmic.
LineChart Over(const RunRecord& record, const char* title, const char* label, double RunSample::*field) {
    ChartSeries series{label, {}};
    for (const RunSample& sample : record.samples()) series.points.emplace_back(sample.seconds / kHour, sample.*field);
    return {title, label, true, {std::move(series)}};
}

BarChart Unlocks(const RunRecord& record) {
    BarChart chart{"Time to unlock each body and galaxy", {}};
    // Bars keep the order of the events; levels and layers get none.
    for (const RunEvent& e : record.events()) {
        if (e.kind == "unlock") chart.bars.emplace_back(fmt::format("G{} {}", e.galaxy, e.name), e.seconds / kHour);
        if (e.kind == "galaxy") chart.bars.emplace_back(fmt::format("Galaxy {}", e.galaxy), e.seconds / kHour);
    }
    return chart;
}

int Count(const RunRecord& record, const char* kind) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const RunEvent& e : record.events()) n += e.kind == kind;
    return n;
}

}  // namespace

std::string ReportPage(const RunRecord& record, const RunSummary& summary) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += fmt::format("<title>Orrery simulation: {}</title>\n", Escaped(summary.strategy));
    // Appended as plain text because fmt would read the braces of the style rules as placeholders.
    page += "<style>body{font-family:sans-serif;max-width:960px;margin:2em auto;color:#222}"
            "td,th{padding:2px 12px;text-align:left}img{max-width:100%;border:1px solid #ddd}</style>\n";
    page += "</head>\n<body>\n";
    page += fmt::format("<h1>Simulated play: {}</h1>\n<table>\n", Escaped(summary.strategy));
    page += fmt::format("<tr><th>Simulated</th><td>{:g} h</td></tr>\n", summary.hours);
    page += fmt::format("<tr><th>Wall time</th><td>{:.1f} s</td></tr>\n", summary.wallSeconds);
    page += fmt::format("<tr><th>Seed</th><td>{}</td></tr>\n", summary.seed);
    page += fmt::format("<tr><th>Taps a second</th><td>{:g}</td></tr>\n", summary.tapsPerSecond);
    page += fmt::format("<tr><th>Reward videos</th><td>{}</td></tr>\n", summary.videos ? "all" : "none");
    // These totals cover the run alone: what Baseline took in has no events and is not counted.
    page += fmt::format("<tr><th>Bodies unlocked</th><td>{}</td></tr>\n", Count(record, "unlock"));
    page += fmt::format("<tr><th>Layers completed</th><td>{}</td></tr>\n", Count(record, "layer"));
    page += fmt::format("<tr><th>Levels reached</th><td>{}</td></tr>\n", Count(record, "level"));
    page += fmt::format("<tr><th>Galaxies entered</th><td>{}</td></tr>\n", Count(record, "galaxy"));
    page += "</table>\n<p>Every event with its time: <a href=\"events.csv\">events.csv</a></p>\n";
    for (const char* chart : kCharts) {
        // The numbered placeholder lets one name fill the heading, the image, its alternative text
        // and the link.
        page += fmt::format("<h2>{0}</h2>\n<p><img src=\"{0}.svg\" alt=\"{0}\"><br><a href=\"{0}.png\">{0}.png</a></p>\n",
                            chart);
    }
    page += "</body>\n</html>\n";
    return page;
}

bool WriteRunReport(const std::filesystem::path& folder, const RunRecord& record, const RunSummary& summary,
                    std::string& error) {
    std::error_code ec;
    // A folder that already exists is not an error, and files of the same name in it are
    // overwritten.
    std::filesystem::create_directories(folder, ec);
    if (ec) return (error = fmt::format("cannot make {}: {}", folder.string(), ec.message()), false);
    bool ok = record.WriteCsv(folder / "events.csv");
    // SaveChart stands before the && so that it runs even after an earlier failure, leaving as
    // much of the report as could be written.
    ok = SaveChart(Over(record, "Atoms over time", "atoms", &RunSample::atoms), folder / kCharts[0]) && ok;
    ok = SaveChart(Over(record, "Production over time", "atoms a second", &RunSample::production), folder / kCharts[1]) && ok;
    ok = SaveChart(Unlocks(record), folder / kCharts[2]) && ok;
    std::ofstream page(folder / "report.html", std::ios::binary);
    page << ReportPage(record, summary);
    // The flush pushes out buffered text before the state is read, so a late write error still
    // counts.
    ok = static_cast<bool>(page.flush()) && ok;
    // The message names the folder, not the part that failed, and error is left untouched on
    // success.
    if (!ok) error = "cannot write the report in " + folder.string();
    return ok;
}
