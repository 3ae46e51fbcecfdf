/*
 * Draws line and bar charts with cairo and saves each as an SVG and a PNG beside it. SaveChart
 * wraps DrawLines or DrawBars in a callback, and Render runs that callback twice, once per
 * surface, so a drawing must depend on nothing but the chart and the context it gets. The helpers
 * share that context's colour, font, line width and dash, so each drawing step sets what it needs,
 * and dashes are cleared after use. Heights grow downwards, as cairo counts them.
 */
#include "sim/chart.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

#include <fmt/format.h>

namespace {

constexpr double kWidth = 900.0;
constexpr double kHeight = 480.0;
// Margins around the plot. A line chart's plot area is x 90 to 870 and y 50 to 420; a bar chart
// uses kBarLabels as its left margin instead, which leaves 640 units for the longest bar.
constexpr double kLeft = 90.0;
constexpr double kRight = 30.0;
constexpr double kTop = 50.0;
constexpr double kBottom = 60.0;
constexpr double kBarRow = 26.0;
constexpr double kBarLabels = 230.0;
// A row's bars share its height, each series' bar at least this thick with its gap.
constexpr double kBarStep = 11.0;
constexpr double kLegendRow = 18.0;

using Draw = std::function<void(cairo_t*)>;

struct Rgb {
    double r, g, b;
};
constexpr std::array kColours{Rgb{0.16, 0.42, 0.78}, Rgb{0.85, 0.45, 0.10}, Rgb{0.20, 0.62, 0.30},
                              Rgb{0.58, 0.30, 0.70}, Rgb{0.75, 0.20, 0.25}, Rgb{0.45, 0.45, 0.45}};

// cairo's own PNG writer weighs a filter for every row and compresses hard, which took most of
// a report's time; libpng's fast mode writes a chart of flat colours a few times quicker, for
// a somewhat larger file. The picture is opaque, so its premultiplied pixels are plain ones.
bool WritePng(cairo_surface_t* image, const std::string& file) {
    // Finishes any pending drawing, which cairo requires before its pixels are read directly.
    cairo_surface_flush(image);
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    if (!pixels) return false;
    png_image png{};
    // libpng's simplified API rejects an image whose version is not set, and expects the other
    // fields zeroed, as the braces above do.
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(cairo_image_surface_get_width(image));
    png.height = static_cast<png_uint_32>(cairo_image_surface_get_height(image));
    // cairo keeps a pixel as one native 32-bit word, alpha in its high byte.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // libpng counts the row stride in components, which equals cairo's stride in bytes because a
    // channel here is one byte.
    const bool written =
        png_image_write_to_file(&png, file.c_str(), 0, pixels, cairo_image_surface_get_stride(image), nullptr) != 0;
    png_image_free(&png);
    return written;
}

bool Render(const std::filesystem::path& stem, double width, double height, const Draw& draw) {
    // The extension is appended, not substituted, so a stem with a dot in it such as "run.2"
    // becomes "run.2.svg" and keeps its full name.
    const std::string svg = stem.string() + ".svg";
    cairo_surface_t* vector = cairo_svg_surface_create(svg.c_str(), width, height);
    cairo_t* cr = cairo_create(vector);
    draw(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the SVG, so the status is read after this, when a failed
    // write can show, and before the surface is destroyed.
    cairo_surface_finish(vector);
    bool ok = cairo_surface_status(vector) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(vector);

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                        static_cast<int>(height));
    cr = cairo_create(image);
    draw(cr);
    cairo_destroy(cr);
    // WritePng stands first in the condition so that the PNG is still attempted when the SVG has
    // failed; the result is true if both succeeded.
    ok = WritePng(image, stem.string() + ".png") && ok;
    cairo_surface_destroy(image);
    return ok;
}

// Also leaves the font and size selected on the context, which Text relies on when it shows the
// string. The advance is measured, not the ink, so trailing spaces count.
double TextWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// `y` is the baseline and `alignX` the share of the width that lies left of `x`: 0 starts there,
// 0.5 centres, 1 ends there. Text 40 wide at x = 100 with 0.5 starts at 80.
void Text(cairo_t* cr, double x, double y, const std::string& text, double size, double alignX = 0.0) {
    const double width = TextWidth(cr, text, size);
    cairo_move_to(cr, x - width * alignX, y);
    cairo_show_text(cr, text.c_str());
}

// Has to come first in a drawing, as it paints over everything. It also makes the image opaque,
// which WritePng depends on.
void Background(cairo_t* cr, double width, const std::string& title) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, width / 2, 30, title, 18, 0.5);
}

void SeriesStroke(cairo_t* cr, bool dashed) {
    static constexpr double kDash[] = {6.0, 4.0};
    cairo_set_line_width(cr, 2.0);
    // A dash count of 0 gives a solid line, whatever the array holds.
    cairo_set_dash(cr, kDash, dashed ? 2 : 0, 0);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// A round step that cuts `span` into about five parts.
double NiceStep(double span) {
    // The floor of 1e-9 keeps log10 away from zero. A span of 24 gives raw 4.8 and a step of 5; a
    // span of 37 gives raw 7.4, which is above 5, so the step is 10.
    const double raw = std::max(span, 1e-9) / 5.0;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * decade) return m * decade;
    }
    return 10.0 * decade;
}

// The hours axis along the bottom of the plot area, from 0 to `hours`.
void HoursAxis(cairo_t* cr, double left, double right, double bottom, double hours, const std::string& title) {
    // `hours` must be above zero, since positions are divided by it; both callers replace an empty
    // span with 1.
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1.0);
    Line(cr, left, bottom, right, bottom);
    const double step = NiceStep(hours);
    // The small allowance keeps the last tick when repeated addition has carried `h` slightly past
    // `hours`.
    for (double h = 0.0; h <= hours + step * 1e-6; h += step) {
        const double x = left + (right - left) * h / hours;
        Line(cr, x, bottom, x, bottom + 5);
        Text(cr, x, bottom + 20, fmt::format("{:g}", h), 12, 0.5);
    }
    Text(cr, (left + right) / 2, bottom + 42, title, 13, 0.5);
}

// The ends of the value axis. On a logarithmic chart DrawLines reads them as powers of ten, not as
// values.
struct ValueRange {
    double low = 0.0;
    double high = 1.0;
};

ValueRange RangeOf(const LineChart& chart) {
    double low = INFINITY;
    double high = -INFINITY;
    for (const ChartSeries& s : chart.series) {
        for (const auto& [h, v] : s.points) {
            // A logarithm needs a positive value, so others are left out of the range, just as
            // `place` leaves them out of the drawing.
            if (chart.logarithmic && v <= 0.0) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (!std::isfinite(low)) return chart.logarithmic ? ValueRange{1.0, 10.0} : ValueRange{};
    // Widened to whole decades, and to at least one: values from 30 to 4000 give 1 to 4, while
    // values that are all 100 give 2 to 3.
    if (chart.logarithmic) return {std::floor(std::log10(low)), std::max(std::ceil(std::log10(high)), std::floor(std::log10(low)) + 1)};
    // Zero is kept on the axis for positive data, and a flat series still gets some height: values
    // that are all 5 give 0 to 6.
    return {std::min(low, 0.0), high > low ? high : low + 1.0};
}

double HoursOf(const LineChart& chart) {
    double hours = chart.hours;
    for (const ChartSeries& s : chart.series) {
        // Takes the last point as the latest, so a series must be sorted by hour or its line can
        // run past the plot's right edge.
        if (!s.points.empty()) hours = std::max(hours, s.points.back().first);
    }
    return hours > 0.0 ? hours : 1.0;
}

// The value axis's title, turned to read upwards along the left edge of the canvas.
void ValueTitle(cairo_t* cr, double top, double bottom, const std::string& title) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    // The origin is moved before the turn, so the title rotates about its own centre; the restore
    // below undoes both for later drawing.
    cairo_translate(cr, 24, (top + bottom) / 2);
    cairo_rotate(cr, -M_PI / 2);
    Text(cr, 0, 0, title, 13, 0.5);
    cairo_restore(cr);
}

void SetColour(cairo_t* cr, int index) {
    // Indices past the table wrap round, so with six colours index 7 is drawn like index 1.
    const Rgb colour = kColours[static_cast<size_t>(index) % kColours.size()];
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
}

// The legend's line for a series: a short stroke as the series is drawn, and its name.
void LegendEntry(cairo_t* cr, double x, double y, const ChartSeries& series, bool dots) {
    SetColour(cr, series.colour);
    if (dots) {
        cairo_rectangle(cr, x + 8, y - 6, 5, 5);
        cairo_fill(cr);
    } else {
        SeriesStroke(cr, series.dashed);
        Line(cr, x, y - 4, x + 22, y - 4);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, x + 30, y, series.name, 13);
}

// `place` turns an hour and a value into canvas coordinates, or returns false for a point that
// cannot be shown.
void DrawSeries(cairo_t* cr, const ChartSeries& series, bool dots, const std::function<bool(double, double, double&, double&)>& place) {
    SetColour(cr, series.colour);
    SeriesStroke(cr, series.dashed);
    bool drawing = false;
    for (const auto& [h, v] : series.points) {
        double x = 0.0, y = 0.0;
        // A skipped point leaves no gap: the line goes on from the last placed point to the next
        // one.
        if (!place(h, v, x, y)) continue;
        // One path for all of a series' dots keeps the SVG to an element per series.
        if (dots) cairo_rectangle(cr, x - 2.5, y - 2.5, 5, 5);
        else drawing ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
        drawing = true;
    }
    dots ? cairo_fill(cr) : cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawLines(cairo_t* cr, const LineChart& chart) {
    Background(cr, kWidth, chart.title);
    const double left = kLeft, right = kWidth - kRight, top = kTop, bottom = kHeight - kBottom;
    const ValueRange range = RangeOf(chart);
    const double hours = HoursOf(chart);
    const auto yOf = [&](double v) {
        const double t = chart.logarithmic ? (std::log10(v) - range.low) / (range.high - range.low)
                                           : (v - range.low) / (range.high - range.low);
        // The low end maps to the bottom and larger values move up: on a linear axis from 0 to 10,
        // the value 5 lands at 420 - 370 * 0.5 = 235.
        return bottom - (bottom - top) * t;
    };
    // The value axis: a grid line per decade (or per round step).
    const double step = chart.logarithmic ? std::max(1.0, std::ceil((range.high - range.low) / 8.0))
                                          : NiceStep(range.high - range.low);
    for (double k = range.low; k <= range.high + step * 1e-6; k += step) {
        // `k` counts decades on a logarithmic axis, so it is turned back into a value here because
        // yOf takes the logarithm itself.
        const double value = chart.logarithmic ? std::pow(10.0, k) : k;
        const double y = yOf(value);
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        Line(cr, left, y, right, y);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        Text(cr, left - 8, y + 4, chart.logarithmic ? fmt::format("1e{:g}", k) : fmt::format("{:g}", k), 12, 1.0);
    }
    ValueTitle(cr, top, bottom, chart.valueLabel);
    HoursAxis(cr, left, right, bottom, hours, chart.timeLabel);
    const auto place = [&](double h, double v, double& x, double& y) {
        if (chart.logarithmic && v <= 0.0) return false;
        x = left + (right - left) * h / hours;
        y = yOf(v);
        return true;
    };
    for (const ChartSeries& series : chart.series) DrawSeries(cr, series, chart.dots, place);
    // The legend on a veil of its own, over the series.
    double legendWidth = 0.0;
    for (const ChartSeries& series : chart.series) legendWidth = std::max(legendWidth, TextWidth(cr, series.name, 13));
    if (!chart.series.empty()) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        // The extra 42 covers the name's offset of 36 from the box's left edge and 6 units of
        // space after the longest name.
        cairo_rectangle(cr, left + 6, top + 4, legendWidth + 42, 18 * static_cast<double>(chart.series.size()) + 6);
        cairo_fill(cr);
    }
    for (size_t i = 0; i < chart.series.size(); ++i) {
        LegendEntry(cr, left + 12, top + 18 + 18 * static_cast<double>(i), chart.series[i], chart.dots);
    }
}

double BarRowHeight(const BarChart& chart) {
    // One series needs 19 and gets the minimum of 26; two series get 30 and three get 41.
    return std::max(kBarRow, 8.0 + kBarStep * static_cast<double>(chart.series.size()));
}

// Used both to size the surface and, in DrawBars, to find the bottom of the plot, so it must
// follow any change to the layout there. Two series and five rows give 50 + 60 + 36 + 150 = 296.
double BarsHeight(const BarChart& chart) {
    return kTop + kBottom + kLegendRow * static_cast<double>(chart.series.size()) +
           BarRowHeight(chart) * static_cast<double>(std::max<size_t>(chart.rows.size(), 1));
}

void DrawBars(cairo_t* cr, const BarChart& chart) {
    const double height = BarsHeight(chart);
    Background(cr, kWidth, chart.title);
    const double left = kBarLabels, right = kWidth - kRight, bottom = height - kBottom;
    const double first = kTop + kLegendRow * static_cast<double>(chart.series.size());
    double hours = 0.0;
    for (const BarRow& row : chart.rows) {
        for (const double h : row.hours) hours = std::max(hours, h);
    }
    // Avoids a division by zero when no row has a positive time.
    if (hours <= 0.0) hours = 1.0;
    for (size_t s = 0; s < chart.series.size(); ++s) {
        const double y = kTop + kLegendRow * static_cast<double>(s) + 12;
        SetColour(cr, chart.series[s].colour);
        cairo_rectangle(cr, left, y - 9, 22, 10);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        Text(cr, left + 30, y, chart.series[s].name, 13);
    }
    const double rowHeight = BarRowHeight(chart);
    // The 8 units are the space above and below a row's bars. A single series gets 18 of its 26;
    // with two, each gets 11, one of which is the gap to the next bar.
    const double thickness = (rowHeight - 8.0) / static_cast<double>(std::max<size_t>(chart.series.size(), 1));
    for (size_t i = 0; i < chart.rows.size(); ++i) {
        const BarRow& row = chart.rows[i];
        const double y = first + rowHeight * static_cast<double>(i);
        // A row may hold fewer times than there are series, and any beyond them are ignored.
        for (size_t s = 0; s < row.hours.size() && s < chart.series.size(); ++s) {
            // A negative time draws no bar, but its place in the row stays empty so the other
            // series keep theirs.
            if (row.hours[s] < 0.0) continue;
            SetColour(cr, chart.series[s].colour);
            cairo_rectangle(cr, left, y + 4 + thickness * static_cast<double>(s), (right - left) * row.hours[s] / hours,
                            thickness - 1.0);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        Text(cr, left - 8, y + rowHeight / 2 + 4, row.label, 12, 1.0);
    }
    ValueTitle(cr, first, bottom, chart.labelAxis);
    HoursAxis(cr, left, right, bottom, hours, chart.timeLabel);
}

}  // namespace

bool SaveChart(const LineChart& chart, const std::filesystem::path& stem) {
    // Capturing the chart by reference is enough, as Render has finished with the callback when it
    // returns.
    return Render(stem, kWidth, kHeight, [&chart](cairo_t* cr) { DrawLines(cr, chart); });
}

bool SaveChart(const BarChart& chart, const std::filesystem::path& stem) {
    return Render(stem, kWidth, BarsHeight(chart), [&chart](cairo_t* cr) { DrawBars(cr, chart); });
}
