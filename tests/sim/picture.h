#pragma once
// A PNG read back with cairo, for tests that check where a picture is inked.
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace test_support {

// Where a picture is inked (dark enough to be text), in a band of its columns or rows.
struct Ink {
    int first = -1;
    int last = -1;
    bool any() const { return first >= 0; }
};

class Picture {
public:
    explicit Picture(const std::filesystem::path& png)
        : surface_(cairo_image_surface_create_from_png(png.string().c_str()), &cairo_surface_destroy) {}

    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }

    bool Dark(int x, int y) const {
        const unsigned char* pixel = Pixel(x, y);
        return std::max({pixel[0], pixel[1], pixel[2]}) < 128;
    }

    // Pixels within `tolerance` of the colour in every channel (0 to 255).
    int Count(int red, int green, int blue, int tolerance) const {
        int n = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                const unsigned char* pixel = Pixel(x, y);  // blue, green, red, alpha in memory
                n += std::abs(pixel[2] - red) <= tolerance && std::abs(pixel[1] - green) <= tolerance &&
                     std::abs(pixel[0] - blue) <= tolerance;
            }
        }
        return n;
    }

    // The rows inked within columns [x0, x1), and the columns inked within rows [y0, y1).
    Ink RowsIn(int x0, int x1) const { return InkedLines(false, x0, x1); }
    Ink ColumnsIn(int y0, int y1) const { return InkedLines(true, y0, y1); }

private:
    Ink InkedLines(bool columns, int from, int to) const {
        Ink ink;
        const int lines = columns ? width() : height();
        for (int line = 0; line < lines; ++line) {
            for (int at = from; at < to; ++at) {
                if (!(columns ? Dark(line, at) : Dark(at, line))) continue;
                if (!ink.any()) ink.first = line;
                ink.last = line;
                break;
            }
        }
        return ink;
    }

    const unsigned char* Pixel(int x, int y) const {
        return cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get()) + 4 * x;
    }

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace test_support
