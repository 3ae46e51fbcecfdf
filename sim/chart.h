#pragma once
// The report's charts, drawn with cairo once per file: `stem`.svg for the browser and
// `stem`.png for anything that shows only pictures. A chart over simulated hours (the value
// axis in decades when it is logarithmic), drawn as lines or as a dot per event, and a chart
// of bars, one row per label with a bar per series. Every axis carries its title.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ChartSeries {
    std::string name;
    std::vector<std::pair<double, double>> points;  // (hours, value)
    int colour = 0;       // series of one colour belong together (one strategy)
    bool dashed = false;  // the second series of a colour
};

struct LineChart {
    std::string title;
    std::string valueLabel;  // the value axis's title, with its unit
    bool logarithmic = true;
    std::vector<ChartSeries> series;
    // A dot per point instead of a line: for events (a purchase, an unlock), not a running value.
    bool dots = false;
    std::string timeLabel = "simulated hours";
    double hours = 0.0;  // where the time axis ends; 0: at the last point
};

struct BarSeries {
    std::string name;
    int colour = 0;
};

struct BarRow {
    std::string label;
    std::vector<double> hours;  // one per series; negative where that series never got there
};

struct BarChart {
    std::string title;
    std::string labelAxis;  // the title of the labels' axis
    std::string timeLabel = "simulated hours";
    std::vector<BarSeries> series;
    std::vector<BarRow> rows;
};

// Both files, or false when either could not be written.
bool SaveChart(const LineChart& chart, const std::filesystem::path& stem);
bool SaveChart(const BarChart& chart, const std::filesystem::path& stem);
