/*
 * Feeds strings with colour tags to a Text and compares the text left without tags and the colour
 * of each run with a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace {

struct RunCase {
    const char* text;
    std::string plain;
    std::vector<engine::vec4> colours;  // one per run
};

// The opening's counter writes its grey part with a quoted colour name; a broken tag shows as it is.
TEST(TextTest, ColourTagsSplitRunsQuotedOrNotAndBrokenOnesStayVisible) {
    const engine::vec4 white(1.0f);
    // The named grey is exactly 0.5, while #808080 gives 128 / 255, about 0.502. The tolerance of
    // 1e-6 tells them apart.
    const engine::vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    const RunCase cases[] = {
        {"7<color=\"grey\">/100</color>", "7/100", {white, grey}},
        {"7<color=grey>/100</color>", "7/100", {white, grey}},
        {"7<color=#808080FF>/100</color>", "7/100", {white, {128.0f / 255, 128.0f / 255, 128.0f / 255, 1.0f}}},
        {"7<color=\"grey>/100", "7<color=\"grey>/100", {white}},
        {"7<color=\"\">/100", "7<color=\"\">/100", {white}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Text text;
        text.text = c.text;
        EXPECT_EQ(text.PlainText(), c.plain);
        const auto runs = text.Runs();
        // Must stop here on a mismatch, because the loop uses the run's index for the expected
        // colours too.
        ASSERT_EQ(runs.size(), c.colours.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(runs[i].color[k], c.colours[i][k], 1e-6f) << i;
        }
    }
}

}  // namespace
