/*
 * Checks the icon in two forms: raw pixels sampled at a few telling points, and the PNG and SVG
 * files, written to the test folder and read back just far enough to confirm their kind and size.
 */
#include "main/game_icon.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Pixels are packed as 0xAARRGGBB: 0xFF102030 has alpha 255, red 16 and blue 48.
std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }
std::uint32_t Red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
std::uint32_t Blue(std::uint32_t argb) { return argb & 0xFF; }

// The window's icon: a rounded square of space with the cyan atom in the middle, its colours
// straight (not premultiplied), so the clear corners are clear and the rim keeps its hue.
TEST(GameIconTest, TheAtomSitsOnSpaceInsideClearCorners) {
    constexpr int kSize = 64;
    const auto pixels = GameIconPixels(kSize);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kSize * kSize));
    // Pixels lie row by row, so with 64 to a row (36, 32) is index 32 * 64 + 36 = 2084.
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * kSize + x)]; };
    EXPECT_EQ(Alpha(at(0, 0)), 0u);
    EXPECT_EQ(Alpha(at(kSize - 1, kSize - 1)), 0u);
    const std::uint32_t nucleusRim = at(kSize / 2 + 4, kSize / 2);
    EXPECT_EQ(Alpha(nucleusRim), 255u);
    EXPECT_GT(Blue(nucleusRim), Red(nucleusRim) + 60) << std::hex << nucleusRim;
    const std::uint32_t space = at(kSize / 8, kSize / 8);
    EXPECT_EQ(Alpha(space), 255u);
    EXPECT_LT(Red(space) + Blue(space), 160u) << std::hex << space;
}

TEST(GameIconTest, ThePngAndTheSvgAreWritten) {
    const std::filesystem::path folder = testing::TempDir();
    const auto png = folder / "orrery_icon_test.png";
    const auto svg = folder / "orrery_icon_test.svg";
    ASSERT_TRUE(WriteGameIconPng(png, 48));
    ASSERT_TRUE(WriteGameIconSvg(svg));
    std::ifstream pngFile(png, std::ios::binary);
    char header[24] = {};
    pngFile.read(header, sizeof header);
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    // A PNG keeps its width big-endian in bytes 16 to 19, so a width below 256 shows in byte 19
    // alone.
    EXPECT_EQ(static_cast<unsigned char>(header[19]), 48u) << "the width";
    std::ifstream svgFile(svg);
    const std::string text((std::istreambuf_iterator<char>(svgFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos);
    std::filesystem::remove(png);
    std::filesystem::remove(svg);
}

}  // namespace
