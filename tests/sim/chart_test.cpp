#include "sim/chart.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ChartTest : public testing::Test {
protected:
    void SetUp() override {
        std::string folder = (fs::temp_directory_path() / "orrery-chart-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        folder_ = folder;
    }
    void TearDown() override { fs::remove_all(folder_); }

    void ExpectBoth(const std::string& stem) {
        EXPECT_EQ(Read(folder_ / (stem + ".png")).substr(0, 4), "\x89PNG");
        EXPECT_NE(Read(folder_ / (stem + ".svg")).find("<svg"), std::string::npos);
    }

    fs::path folder_;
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
    EXPECT_FALSE(SaveChart(BarChart{"bars", {{"a", 1.0}}}, folder_ / "missing" / "bars"));
}

}  // namespace
