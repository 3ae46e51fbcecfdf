/*
 * Prefs are turned into JSON text and back, and malformed texts are tried to see that each is
 * refused with a reason. The text carries a format number next to the prefs, and each value is
 * wrapped in an object naming its type, so an int and a float stay distinct. A reader fills its
 * output only when the whole text is valid.
 */
#include "engine/prefs/prefs_export.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/memory_prefs.h"

namespace {

using engine::PrefEntries;

TEST(PrefsExportTest, EveryTypeRoundTripsThroughTheText) {
    const PrefEntries entries{{"A_FLOAT", 0.1f}, {"ALL_GAME_DATA", std::string(R"({"level":1,"Name":"\"Sun\""})")},
                              {"INT", -2147483647 - 1}, {"MAX", 2147483647}, {"\xC3\xA9t\xC3\xA9", std::string("")}};
    const std::string text = engine::PrefsToExport(entries);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(text.rfind(R"({"orrery_export":1,"prefs":{)", 0), 0u) << text;
    PrefEntries read;
    ASSERT_TRUE(engine::PrefsFromExport(text, read));
    PrefEntries sorted = entries;
    // A_FLOAT stands before ALL_GAME_DATA above although '_' sorts after 'L', and the reader
    // returns entries by key.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(read, sorted);
}

TEST(PrefsExportTest, ANonFiniteFloatReadsBackAsNotANumber) {
    PrefEntries read;
    // JSON has no number for NaN, yet the key must survive the trip. isnan is needed because NaN
    // never equals itself.
    ASSERT_TRUE(engine::PrefsFromExport(engine::PrefsToExport({{"F", NAN}}), read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(std::isnan(std::get<float>(read[0].second)));
}

// A text to refuse, with the part of the error message that has to appear.
struct BadExport {
    const char* name;
    const char* text;
    const char* reason;
};

class PrefsExportRefuses : public testing::TestWithParam<BadExport> {};

TEST_P(PrefsExportRefuses, AndFillsNothing) {
    // Filled beforehand, so that both clearing the output and adding to it on failure would be
    // noticed.
    PrefEntries entries{{"UNTOUCHED", 1}};
    const auto result = engine::PrefsFromExport(GetParam().text, entries);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error().find(GetParam().reason), std::string::npos) << result.error();
    EXPECT_EQ(entries, (PrefEntries{{"UNTOUCHED", 1}}));
}

// The int cases lie one past each end of the range, so a value cut down to 32 bits would be
// caught. Errors about a value name its key, here A.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrefsExportRefuses,
    testing::Values(BadExport{"NotJson", "{\"orrery_export\":1,", "not JSON"},
                    BadExport{"AnArray", "[1,2]", "not a JSON object"},
                    BadExport{"NoVersion", R"({"prefs":{}})", "not an orrery export"},
                    BadExport{"LaterVersion", R"({"orrery_export":2,"prefs":{}})", "version 2"},
                    BadExport{"NoPrefs", R"({"orrery_export":1})", "no \"prefs\""},
                    BadExport{"BareValue", R"({"orrery_export":1,"prefs":{"A":5}})", "value of A"},
                    BadExport{"UnknownType", R"({"orrery_export":1,"prefs":{"A":{"bool":true}}})", "value of A"},
                    BadExport{"TwoTypes", R"({"orrery_export":1,"prefs":{"A":{"int":1,"float":1}}})", "value of A"},
                    BadExport{"IntTooLarge", R"({"orrery_export":1,"prefs":{"A":{"int":2147483648}}})", "value of A"},
                    BadExport{"IntTooSmall", R"({"orrery_export":1,"prefs":{"A":{"int":-2147483649}}})", "value of A"},
                    BadExport{"FractionalInt", R"({"orrery_export":1,"prefs":{"A":{"int":1.5}}})", "value of A"},
                    BadExport{"NumberAsString", R"({"orrery_export":1,"prefs":{"A":{"string":7}}})", "value of A"}),
    [](const testing::TestParamInfo<BadExport>& bad) { return std::string(bad.param.name); });

TEST(PrefsExportTest, ReplacingLeavesExactlyTheGivenEntries) {
    engine::MemoryPrefs prefs;
    prefs.Set("OLD", 1);
    prefs.Set("KEPT", std::string("before"));
    const PrefEntries entries{{"KEPT", std::string("after")}, {"NEW", 2.5f}};
    engine::ReplacePrefs(prefs, entries);
    // OLD has to vanish, not just be left alone. The entries are listed in key order so that they
    // compare equal to All.
    EXPECT_EQ(prefs.All(), entries);
}

}  // namespace
