/*
 * Saves line and bar charts into a temporary folder and inspects the files that come out. Charts
 * with little or no data must still give an SVG and a PNG, recognised by how their contents begin
 * or what they contain. Axis titles are found by looking for ink in the margins of the PNG, and a
 * folder that does not exist must make the save return false.
 */
#include "sim/chart.h"

#include <gtest/gtest.h>

#include "tests/engine/prefs/temp_dir.h"
#include "tests/sim/picture.h"
#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;

using test_support::Ink;
using test_support::Picture;
using test_support::ReadFile;

class ChartTest : public testing::Test {
protected:
    // A fatal failure here skips the test body, which would otherwise write its charts relative to
    // the working directory.
    void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

    void ExpectBoth(const std::string& stem) {
        // A PNG begins with the byte 0x89 and the letters PNG. The SVG tag is searched for
        // anywhere, as an XML declaration may precede it.
        EXPECT_EQ(ReadFile(folder_ / (stem + ".png")).substr(0, 4), "\x89PNG");
        EXPECT_NE(ReadFile(folder_ / (stem + ".svg")).find("<svg"), std::string::npos);
    }

    // The value axis's title, turned upright, is inked in the left margin (where nothing else
    // is drawn) about the middle of the plot; the time axis's title in the bottom margin.
    void ExpectAxisTitles(const std::string& stem) {
        const Picture picture(folder_ / (stem + ".png"));
        ASSERT_TRUE(picture.ok()) << stem;
        const Ink upright = picture.RowsIn(0, 36);
        ASSERT_TRUE(upright.any()) << stem << ": no value axis title";
        EXPECT_GT(upright.first, 40) << stem;
        EXPECT_LT(upright.last, picture.height() - 60) << stem;
        // A title written across the margin would be about one line of text high; more than 60
        // rows of ink means that it was turned.
        EXPECT_GT(upright.last - upright.first, 60) << stem << ": a title reads along the axis";
        const Ink along = picture.ColumnsIn(picture.height() - 28, picture.height());
        ASSERT_TRUE(along.any()) << stem << ": no time axis title";
        EXPECT_GT(along.last - along.first, 80) << stem;
        // The middle of the ink may lie up to 120 pixels from the picture's middle, as the plot
        // need not be centred in the picture.
        EXPECT_NEAR((along.first + along.last) / 2.0, picture.width() / 2.0, 120.0) << stem;
    }

    engine::testing::TempDir temp_;
    // Refers into temp_, which must therefore stay declared before it.
    const fs::path& folder_ = temp_.path();
};

// An empty run, values of zero (no logarithm) and a single point still make both pictures.
TEST_F(ChartTest, EveryChartIsWrittenAsSvgAndPngEvenWithNothingToShow) {
    ASSERT_TRUE(SaveChart(LineChart{"empty", "atoms", true, {}}, folder_ / "empty"));
    ASSERT_TRUE(SaveChart(LineChart{"zeros", "atoms", true, {{"atoms", {{0.0, 0.0}, {1.0, 0.0}}}}}, folder_ / "zeros"));
    ASSERT_TRUE(SaveChart(LineChart{"one", "atoms", false, {{"atoms", {{0.0, 5.0}}}}}, folder_ / "one"));
    ASSERT_TRUE(SaveChart(LineChart{"rise", "atoms", true, {{"atoms", {{0.0, 1.0}, {2.0, 1e12}}}}}, folder_ / "rise"));
    ASSERT_TRUE(SaveChart(BarChart{"none", "body", "hours", {}, {}}, folder_ / "none"));
    // Two series, so two values for each group; the one below zero must not stop the chart from
    // being written.
    ASSERT_TRUE(SaveChart(BarChart{"bars", "body", "hours", {{"greedy", 0}, {"idle", 1}},
                                   {{"G1 Mercury", {0.1, 0.3}}, {"Galaxy 2", {3.5, -1.0}}}},
                          folder_ / "bars"));
    for (const char* stem : {"empty", "zeros", "one", "rise", "none", "bars"}) ExpectBoth(stem);
}

TEST_F(ChartTest, EveryKindOfChartDrawsBothAxisTitlesInsideItsCanvas) {
    const std::vector<std::pair<double, double>> rise{{0.0, 10.0}, {1.0, 1e6}, {2.0, 1e9}};
    // Gives no time axis title, unlike the next chart, yet one must still be drawn.
    ASSERT_TRUE(SaveChart(LineChart{"Atoms over time", "whole atoms (log scale)", true, {{"greedy", rise}}},
                          folder_ / "lines"));
    ASSERT_TRUE(SaveChart(LineChart{"Waits", "minutes waited", false, {{"greedy", {{0.5, 3.0}, {1.0, 9.0}}}}, true,
                                    "hours since the journey began"},
                          folder_ / "dots"));
    ASSERT_TRUE(SaveChart(BarChart{"Unlocks", "body or galaxy", "hours since the journey began", {{"greedy", 0}},
                                   {{"G1 Mercury", {0.1}}, {"G1 Venus", {0.2}}, {"G1 Earth", {0.3}}, {"G1 Mars", {0.4}}}},
                          folder_ / "bars"));
    for (const char* stem : {"lines", "dots", "bars"}) ExpectAxisTitles(stem);
}

TEST_F(ChartTest, AFolderThatIsNotThereIsAFailureNotACrash) {
    EXPECT_FALSE(SaveChart(BarChart{"bars", "body", "hours", {{"a", 0}}, {{"a", {1.0}}}}, folder_ / "missing" / "bars"));
}

}  // namespace
