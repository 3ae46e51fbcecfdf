/*
 * Halves small images with HalveRgba and checks the size and every texel of the result, with a
 * different constant in each channel but red so that swapped channels would show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/mip_chain.h"

namespace engine {
namespace {

struct HalveCase {
    const char* name;
    int width, height;
    std::vector<std::uint8_t> red;  // the red channel in; green, blue and alpha carry fixed values
    int halfWidth, halfHeight;
    std::vector<std::uint8_t> halfRed;
};

// Each level's texel is the rounded mean of its block, every channel on its own.
TEST(HalveRgbaTest, AveragesEachBlockDownToOnePixel) {
    // Pixels are listed row by row. In the second case the left block is (10 + 20 + 30 + 40) / 4 =
    // 25 and the right one (200 + 255 + 100 + 0) / 4 = 138.75, rounded to 139. With a width of
    // one, 0 and 255 count twice: 510 / 4 = 127.5, rounded up to 128.
    const HalveCase cases[] = {
        {"rounded mean", 2, 2, {0, 1, 2, 4}, 1, 1, {2}},
        {"blocks side by side", 4, 2, {10, 20, 200, 255, 30, 40, 100, 0}, 2, 1, {25, 139}},
        {"a side of one repeats", 1, 4, {8, 8, 0, 255}, 1, 2, {8, 128}},
        {"odd sides leave their last out", 3, 3, {4, 8, 99, 12, 16, 99, 99, 99, 99}, 1, 1, {10}},
        {"one pixel stays", 1, 1, {77}, 1, 1, {77}},
    };
    for (const HalveCase& c : cases) {
        std::vector<std::uint8_t> rgba;
        for (std::uint8_t red : c.red) rgba.insert(rgba.end(), {red, 50, 255, 128});
        const RgbaLevel half = HalveRgba(c.width, c.height, rgba.data());
        ASSERT_EQ(half.width, c.halfWidth) << c.name;
        ASSERT_EQ(half.height, c.halfHeight) << c.name;
        // Asserted before the loop, which would otherwise index past a short result.
        ASSERT_EQ(half.rgba.size(), c.halfRed.size() * 4) << c.name;
        for (size_t i = 0; i < c.halfRed.size(); ++i) {
            EXPECT_EQ(half.rgba[i * 4], c.halfRed[i]) << c.name << " texel " << i;
            EXPECT_EQ(half.rgba[i * 4 + 1], 50) << c.name;
            EXPECT_EQ(half.rgba[i * 4 + 2], 255) << c.name;
            EXPECT_EQ(half.rgba[i * 4 + 3], 128) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
