/*
 * Saves line and bar charts into a temporary folder and reads the files back, checking that each
 * chart gives both an SVG and a PNG. Only the file type is checked, not the drawing.
 */
#include "sim/chart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/engine/prefs/temp_dir.h"
#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;

using test_support::ReadFile;

class ChartTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

    void ExpectBoth(const std::string& stem) {
        // A PNG file begins with the byte 0x89 and the letters PNG, so an empty or missing picture
        // fails here.
        EXPECT_EQ(ReadFile(folder_ / (stem + ".png")).substr(0, 4), "\x89PNG");
        EXPECT_NE(ReadFile(folder_ / (stem + ".svg")).find("<svg"), std::string::npos);
    }

    engine::testing::TempDir temp_;
    // A reference into `temp_`, which must therefore stay declared above it.
    const fs::path& folder_ = temp_.path();
};

// An empty run, values of zero (no logarithm) and a single point still make both pictures.
TEST_F(ChartTest, EveryChartIsWrittenAsSvgAndPngEvenWithNothingToShow) {
    ASSERT_TRUE(SaveChart(LineChart{"empty", "atoms", true, {}}, folder_ / "empty"));
    ASSERT_TRUE(SaveChart(LineChart{"zeros", "atoms", true, {{"atoms", {{0.0, 0.0}, {1.0, 0.0}}}}}, folder_ / "zeros"));
    ASSERT_TRUE(SaveChart(LineChart{"one", "atoms", false, {{"atoms", {{0.0, 5.0}}}}}, folder_ / "one"));
    ASSERT_TRUE(SaveChart(LineChart{"rise", "atoms", true, {{"atoms", {{0.0, 1.0}, {2.0, 1e12}}}}}, folder_ / "rise"));
    ASSERT_TRUE(SaveChart(BarChart{"none", {}}, folder_ / "none"));
    ASSERT_TRUE(SaveChart(BarChart{"bars", {{"G1 Mercury", 0.1}, {"Galaxy 2", 3.5}}}, folder_ / "bars"));
    for (const char* stem : {"empty", "zeros", "one", "rise", "none", "bars"}) ExpectBoth(stem);
}

TEST_F(ChartTest, AFolderThatIsNotThereIsAFailureNotACrash) {
    // The missing folder is not created; the save just returns false.
    EXPECT_FALSE(SaveChart(BarChart{"bars", {{"a", 1.0}}}, folder_ / "missing" / "bars"));
}

}  // namespace
