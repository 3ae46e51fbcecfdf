// Scenario files as editors save them, and set-clock with values the clock cannot hold.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/prefs/temp_dir.h"
#include "tests/main/orrery_process.h"

namespace {

// Each test writes its script to disk and runs the real program on it, judging by exit code and
// error text.
class ScenarioFileTest : public testing::Test {
protected:
    int Run(const std::string& script, std::string* errors) const {
        // Binary mode keeps each \r\n as written. The unnamed stream closes at the end of this
        // statement, so the script is complete before the process starts.
        std::ofstream(script_, std::ios::binary) << script;
        return orrery_test::RunOrrery({"--headless", "--data-dir", (folder_.path() / "data").string(), "--script",
                                       script_.string()},
                                      errors);
    }
    engine::testing::TempDir folder_;
    // Must stay below folder_, because members initialise in declaration order and this path is
    // built from it.
    std::filesystem::path script_ = folder_.path() / "play.scn";
};

TEST_F(ScenarioFileTest, CrlfLineEndingsReadAsPlainOnes) {
    std::string errors;
    EXPECT_EQ(Run("set-clock 1800000000\r\nset-pref PREF_IS_FIRST_PLAY int 1\r\nboot\r\nwait 1\r\nquit\r\n", &errors), 0)
        << errors;
}

TEST_F(ScenarioFileTest, SetClockRefusesWhatTheClockCannotHoldWithItsLine) {
    for (const std::string value : {"99999999999", "9223372036854775807", "-9223372036854775808"}) {
        std::string errors;
        EXPECT_EQ(Run("# a clock far away\nset-clock " + value + "\nboot\n", &errors), 1);
        EXPECT_NE(errors.find("play.scn:2: set-clock " + value + " is outside the clock's range"), std::string::npos)
            << errors;
    }
    std::string errors;
    EXPECT_EQ(Run("set-clock 12abc\n", &errors), 1);
    EXPECT_NE(errors.find("play.scn:1: set-clock needs a number of seconds"), std::string::npos) << errors;
}

}  // namespace
