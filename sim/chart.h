#pragma once
// The report's charts, drawn with cairo once per file: `stem`.svg for the browser and
// `stem`.png for anything that shows only pictures. A line chart over simulated hours (the
// value axis in decades when it is logarithmic) and a chart of bars, one per labelled time.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ChartSeries {
    std::string name;
    std::vector<std::pair<double, double>> points;  // (hours, value)
};

struct LineChart {
    std::string title;
    std::string valueLabel;
    bool logarithmic = true;
    std::vector<ChartSeries> series;
};

struct BarChart {
    std::string title;
    std::vector<std::pair<std::string, double>> bars;  // (label, hours)
};

// Both files, or false when either could not be written.
bool SaveChart(const LineChart& chart, const std::filesystem::path& stem);
bool SaveChart(const BarChart& chart, const std::filesystem::path& stem);
