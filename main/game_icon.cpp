/*
 * Draws the icon as vectors in a unit square, scaled once to the wanted size, so the pixel, PNG
 * and SVG outputs share one set of shapes. Each public function makes a surface, runs Draw over it
 * and then reads or writes the result; the background must come before the atom, since it paints
 * the base and sets the clip the atom is drawn within. Failures are not checked along the way:
 * cairo keeps an error in the surface, and the public functions look at its status at the end.
 */
#include "main/game_icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

struct Colour {
    double r, g, b;
};

// Splits 0xRRGGBB into cairo's 0 to 1 channels: 0x39D7FF gives 57/255, 215/255 and 1.0, about
// 0.22, 0.84 and 1.
constexpr Colour Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// The look's space blues and the atom cyan.
constexpr Colour kSpaceHigh = Hex(0x101A3A);
constexpr Colour kSpaceDeep = Hex(0x070B1A);
constexpr Colour kAtom = Hex(0x39D7FF);

// A faint starfield: places in the unit square and brightness, fixed so every size matches.
constexpr std::array<std::array<double, 3>, 14> kStars{{{0.16, 0.22, 0.9}, {0.78, 0.14, 0.7}, {0.86, 0.42, 0.5},
                                                         {0.12, 0.64, 0.6}, {0.30, 0.88, 0.8}, {0.70, 0.86, 0.6},
                                                         {0.90, 0.74, 0.9}, {0.44, 0.10, 0.5}, {0.24, 0.40, 0.4},
                                                         {0.62, 0.30, 0.4}, {0.08, 0.86, 0.5}, {0.54, 0.94, 0.4},
                                                         {0.94, 0.94, 0.3}, {0.36, 0.66, 0.3}}};

void Fill(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The one `x` serves as left and top edge, so the square sits on the diagonal. Cairo's y axis
// points down, so the angles run clockwise from the top right corner, and cairo_arc itself adds
// the straight sides between the corners. The radius must not exceed half the side.
void RoundedSquare(cairo_t* cr, double x, double side, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - radius, x + radius, radius, -kQuarter, 0.0);
    cairo_arc(cr, x + side - radius, x + side - radius, radius, 0.0, kQuarter);
    cairo_arc(cr, x + radius, x + side - radius, radius, kQuarter, 2.0 * kQuarter);
    cairo_arc(cr, x + radius, x + radius, radius, 2.0 * kQuarter, 3.0 * kQuarter);
    cairo_close_path(cr);
}

void Background(cairo_t* cr) {
    constexpr double kMargin = 0.03;
    RoundedSquare(cr, kMargin, 1.0 - 2.0 * kMargin, 0.2);
    cairo_pattern_t* sky = cairo_pattern_create_radial(0.5, 0.45, 0.05, 0.5, 0.5, 0.72);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, kSpaceHigh.r, kSpaceHigh.g, kSpaceHigh.b);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, kSpaceDeep.r, kSpaceDeep.g, kSpaceDeep.b);
    cairo_set_source(cr, sky);
    // The path is preserved because the clip below reuses it; a plain fill would clear it and
    // leave an empty clip, hiding everything drawn later.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    cairo_clip(cr);
    for (const auto& [x, y, bright] : kStars) {
        // Brightness sets both size and opacity: 0.9 gives a radius of 0.0134 and an alpha of
        // 0.655.
        cairo_arc(cr, x, y, 0.008 + 0.006 * bright, 0.0, 2.0 * std::numbers::pi);
        Fill(cr, {1.0, 1.0, 1.0}, 0.25 + 0.45 * bright);
        cairo_fill(cr);
    }
}

// As the game's atom icon: a nucleus and three orbits 60 degrees apart, with a soft glow.
void Atom(cairo_t* cr) {
    constexpr double kCentre = 0.5;
    constexpr double kScale = 0.4;  // the icon's [-1, 1] square in the unit square
    cairo_pattern_t* glow = cairo_pattern_create_radial(kCentre, kCentre, 0.0, kCentre, kCentre, 0.42);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, kAtom.r, kAtom.g, kAtom.b, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, kAtom.r, kAtom.g, kAtom.b, 0.0);
    cairo_set_source(cr, glow);
    // Paint has no path of its own and covers the whole clip left by Background; the glow has
    // faded to nothing at radius 0.42.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_set_line_width(cr, 0.16 * kScale * 0.6);
    Fill(cr, kAtom, 1.0);
    for (const double turn : {0.0, 60.0, 120.0}) {
        cairo_save(cr);
        cairo_translate(cr, kCentre, kCentre);
        cairo_rotate(cr, turn * std::numbers::pi / 180.0);
        // The unit circle becomes an ellipse with half axes 0.36 and 0.132. The calls apply to the
        // points in reverse order: squash first, then turn, then move to the centre. The path
        // outlives the restore because cairo does not keep it in the saved state.
        cairo_scale(cr, 0.9 * kScale, 0.33 * kScale);
        cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
        cairo_restore(cr);  // the line keeps the unscaled width
        cairo_stroke(cr);
    }
    // The white start point lies slightly up and left of the centre, which makes the nucleus look
    // like a lit ball.
    cairo_pattern_t* nucleus = cairo_pattern_create_radial(kCentre - 0.02, kCentre - 0.02, 0.0, kCentre, kCentre, 0.2 * kScale);
    cairo_pattern_add_color_stop_rgb(nucleus, 0.0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(nucleus, 1.0, kAtom.r, kAtom.g, kAtom.b);
    cairo_arc(cr, kCentre, kCentre, 0.2 * kScale, 0.0, 2.0 * std::numbers::pi);
    cairo_set_source(cr, nucleus);
    cairo_fill(cr);
    cairo_pattern_destroy(nucleus);
}

// Draws the icon over `size` units of the surface.
void Draw(cairo_surface_t* surface, double size) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size, size);
    Background(cr);
    Atom(cr);
    cairo_destroy(cr);
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface Drawn(int size) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), &cairo_surface_destroy);
    Draw(surface.get(), size);
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

std::vector<std::uint32_t> GameIconPixels(int size) {
    const Surface surface = Drawn(size);
    // This comes before the data is touched: a surface in error, as from a negative size, has no
    // pixels to read.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        // Rows are stepped by cairo's stride in bytes, which need not equal four times the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < size; ++x) {
            // cairo keeps colour premultiplied by alpha; a window icon wants it straight.
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Divides the alpha back out: a stored 64 under alpha 128 becomes 64 * 255 / 128 =
            // 127. Alpha 0 has no colour to recover and would divide by zero; the cap keeps a
            // channel from spilling into its neighbour.
            auto channel = [&](int shift) { return a == 0 ? 0u : std::min(255u, ((p >> shift) & 0xFFu) * 255u / a); };
            pixels.push_back((a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0));
        }
    }
    return pixels;
}

bool WriteGameIconPng(const std::filesystem::path& file, int size) {
    const Surface surface = Drawn(size);
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool WriteGameIconSvg(const std::filesystem::path& file) {
    constexpr double kSide = 256.0;
    Surface surface(cairo_svg_surface_create(file.c_str(), kSide, kSide), &cairo_surface_destroy);
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);  // icon themes count pixels
    Draw(surface.get(), kSide);
    // Finishing writes out the rest of the document, so the status is read after it to catch a
    // failed write too.
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}
