/*
 * Draws a line or bar chart with Cairo and saves it as both SVG and PNG. SaveChart wraps the
 * matching draw function in a callback, and Render runs it once per surface, so both files come
 * from the same drawing code. The draw functions derive their scales from the data, and the hour
 * scale falls back to 1 when there is nothing to measure, because positions are divided by it.
 */
#include "sim/chart.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <fmt/format.h>

namespace {

constexpr double kWidth = 900.0;
constexpr double kHeight = 480.0;
constexpr double kLeft = 90.0;
constexpr double kRight = 30.0;
constexpr double kTop = 50.0;
constexpr double kBottom = 60.0;
constexpr double kBarRow = 26.0;
constexpr double kBarLabels = 200.0;

using Draw = std::function<void(cairo_t*)>;

struct Rgb {
    double r, g, b;
};
constexpr std::array kColours{Rgb{0.16, 0.42, 0.78}, Rgb{0.85, 0.45, 0.10}, Rgb{0.20, 0.62, 0.30}};

bool Render(const std::filesystem::path& stem, double width, double height, const Draw& draw) {
    // The extension is appended, not substituted, so a stem such as "run.1" gives "run.1.svg" and
    // keeps its dot.
    const std::string svg = stem.string() + ".svg";
    cairo_surface_t* vector = cairo_svg_surface_create(svg.c_str(), width, height);
    cairo_t* cr = cairo_create(vector);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_finish(vector);
    // Finishing the surface writes out the rest of the SVG, so the status is read after it, to
    // include write errors, and before the surface is destroyed.
    bool ok = cairo_surface_status(vector) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(vector);

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                        static_cast<int>(height));
    cr = cairo_create(image);
    draw(cr);
    cairo_destroy(cr);
    const std::string png = stem.string() + ".png";
    // `ok` stands on the right so that the PNG is written even when the SVG failed.
    ok = cairo_surface_write_to_png(image, png.c_str()) == CAIRO_STATUS_SUCCESS && ok;
    cairo_surface_destroy(image);
    return ok;
}

// `y` is the baseline. `alignX` is the share of the text's width that lies left of `x`: 0 starts
// there, 0.5 centres and 1 ends there. A text 40 wide at x = 450 with 0.5 starts at 430.
void Text(cairo_t* cr, double x, double y, const std::string& text, double size, double alignX = 0.0) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - extents.x_advance * alignX, y);
    cairo_show_text(cr, text.c_str());
}

void Background(cairo_t* cr, double width, const std::string& title) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, width / 2, 30, title, 18, 0.5);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// A round step that cuts `span` into about five parts.
double NiceStep(double span) {
    // The floor keeps log10 away from zero. For a span of 24, raw is 4.8 and the decade 1, so 1
    // and 2 are too small and the step is 5. A span of 30 gives raw 6, beyond 5, and falls through
    // to 10.
    const double raw = std::max(span, 1e-9) / 5.0;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * decade) return m * decade;
    }
    return 10.0 * decade;
}

// The hours axis along the bottom of the plot area, from 0 to `hours`.
void HoursAxis(cairo_t* cr, double left, double right, double bottom, double hours) {
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1.0);
    Line(cr, left, bottom, right, bottom);
    const double step = NiceStep(hours);
    // The steps are summed in floating point, so the small slack keeps the last tick when the sum
    // lands just above `hours`. `hours` must be positive, as both callers ensure.
    for (double h = 0.0; h <= hours + step * 1e-6; h += step) {
        const double x = left + (right - left) * h / hours;
        Line(cr, x, bottom, x, bottom + 5);
        Text(cr, x, bottom + 20, fmt::format("{:g}", h), 12, 0.5);
    }
    Text(cr, (left + right) / 2, bottom + 42, "simulated hours", 13, 0.5);
}

struct ValueRange {
    double low = 0.0;
    double high = 1.0;
};

ValueRange RangeOf(const LineChart& chart) {
    double low = INFINITY;
    double high = -INFINITY;
    for (const ChartSeries& s : chart.series) {
        for (const auto& [h, v] : s.points) {
            // Zero and negative values have no logarithm; DrawLines skips the same points.
            if (chart.logarithmic && v <= 0.0) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (!std::isfinite(low)) return chart.logarithmic ? ValueRange{1.0, 10.0} : ValueRange{};
    // On a logarithmic chart the range holds exponents, not values. Data from 3 to 4500 gives 0 to
    // 4. If every value is 100, both ends round to 2 and the top is raised to 3, so the range is
    // never zero wide.
    if (chart.logarithmic) return {std::floor(std::log10(low)), std::max(std::ceil(std::log10(high)), std::floor(std::log10(low)) + 1)};
    // A linear axis includes zero when the data is positive: 5 to 20 gives 0 to 20. When all
    // values are equal, the top is set 1 above them.
    return {std::min(low, 0.0), high > low ? high : low + 1.0};
}

double HoursOf(const LineChart& chart) {
    double hours = 0.0;
    for (const ChartSeries& s : chart.series) {
        // Only the last point of a series is read, so points must be in ascending order of hours.
        if (!s.points.empty()) hours = std::max(hours, s.points.back().first);
    }
    return hours > 0.0 ? hours : 1.0;
}

void DrawLines(cairo_t* cr, const LineChart& chart) {
    Background(cr, kWidth, chart.title);
    const double left = kLeft, right = kWidth - kRight, top = kTop, bottom = kHeight - kBottom;
    const ValueRange range = RangeOf(chart);
    const double hours = HoursOf(chart);
    const auto yOf = [&](double v) {
        const double t = chart.logarithmic ? (std::log10(v) - range.low) / (range.high - range.low)
                                           : (v - range.low) / (range.high - range.low);
        // Cairo's y grows downwards, so larger values are subtracted from the bottom: t = 0 gives
        // 420, t = 1 gives 50.
        return bottom - (bottom - top) * t;
    };
    // The value axis: a grid line per decade (or per round step).
    const double step = chart.logarithmic ? std::max(1.0, std::ceil((range.high - range.low) / 8.0))
                                          : NiceStep(range.high - range.low);
    // `k` is an exponent on a logarithmic chart, with whole-decade steps: a range of 0 to 20 gives
    // 20 / 8 = 2.5, rounded up to a line every 3 decades.
    for (double k = range.low; k <= range.high + step * 1e-6; k += step) {
        const double value = chart.logarithmic ? std::pow(10.0, k) : k;
        const double y = yOf(value);
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        Line(cr, left, y, right, y);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        Text(cr, left - 8, y + 4, chart.logarithmic ? fmt::format("1e{:g}", k) : fmt::format("{:g}", k), 12, 1.0);
    }
    cairo_save(cr);
    cairo_move_to(cr, 22, (top + bottom) / 2);
    cairo_rotate(cr, -M_PI / 2);
    Text(cr, 0, 0, chart.valueLabel, 13, 0.5);
    cairo_restore(cr);
    HoursAxis(cr, left, right, bottom, hours);
    for (size_t i = 0; i < chart.series.size(); ++i) {
        // Colours repeat after three series, so the fourth looks like the first.
        const Rgb colour = kColours[i % kColours.size()];
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_set_line_width(cr, 2.0);
        bool drawing = false;
        for (const auto& [h, v] : chart.series[i].points) {
            if (chart.logarithmic && v <= 0.0) continue;
            const double x = left + (right - left) * h / hours;
            // The first kept point starts the path. A skipped point leaves no gap, as the line
            // joins its neighbours.
            drawing ? cairo_line_to(cr, x, yOf(v)) : cairo_move_to(cr, x, yOf(v));
            drawing = true;
        }
        cairo_stroke(cr);
        // The name, in the series' own colour, serves as the legend; each one sits 18 lower than
        // the last.
        Text(cr, left + 12, top + 18 + 18 * static_cast<double>(i), chart.series[i].name, 13);
    }
}

double BarsHeight(const BarChart& chart) {
    // Ten bars give 50 + 60 + 260 = 370. An empty chart keeps the height of one row. SaveChart
    // sizes the surface with this and DrawBars places its axis with it, so the two agree.
    return kTop + kBottom + kBarRow * static_cast<double>(std::max<size_t>(chart.bars.size(), 1));
}

void DrawBars(cairo_t* cr, const BarChart& chart) {
    const double height = BarsHeight(chart);
    Background(cr, kWidth, chart.title);
    const double left = kBarLabels, right = kWidth - kRight, bottom = height - kBottom;
    double hours = 0.0;
    for (const auto& bar : chart.bars) hours = std::max(hours, bar.second);
    if (hours <= 0.0) hours = 1.0;
    for (size_t i = 0; i < chart.bars.size(); ++i) {
        const auto& [label, value] = chart.bars[i];
        const double y = kTop + kBarRow * static_cast<double>(i);
        cairo_set_source_rgb(cr, kColours[0].r, kColours[0].g, kColours[0].b);
        // The longest bar fills the 670 wide plot, so 6 hours out of 12 draws 335. The axis below
        // uses the same `hours`, which keeps bar ends and ticks in line.
        cairo_rectangle(cr, left, y + 4, (right - left) * value / hours, kBarRow - 8);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        Text(cr, left - 8, y + kBarRow / 2 + 4, label, 12, 1.0);
    }
    HoursAxis(cr, left, right, bottom, hours);
}

}  // namespace

bool SaveChart(const LineChart& chart, const std::filesystem::path& stem) {
    // Capturing by reference works because Render finishes with the callback before it returns.
    return Render(stem, kWidth, kHeight, [&chart](cairo_t* cr) { DrawLines(cr, chart); });
}

bool SaveChart(const BarChart& chart, const std::filesystem::path& stem) {
    return Render(stem, kWidth, BarsHeight(chart), [&chart](cairo_t* cr) { DrawBars(cr, chart); });
}
