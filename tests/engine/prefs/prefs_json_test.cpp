/*
 * A store filled with each type is written as one flat JSON object and compared with the exact
 * text, escapes included.
 */
#include "engine/prefs/prefs_json.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs.h"

namespace {

TEST(PrefsToJson, WritesEveryEntrySortedByKey) {
    engine::MemoryPrefs prefs;
    EXPECT_EQ(engine::PrefsToJson(prefs), "{}");

    prefs.Set("b_float", 0.1f);
    prefs.Set("a_int", -3);
    // Loses its fraction in the text, so the output does not show whether 1 was an int or a float.
    prefs.Set("c_whole_float", 1.0f);
    prefs.Set("ALL_GAME_DATA", std::string(R"({"level":1})"));
    prefs.Set("line\nbreak", std::string("tab\t"));
    EXPECT_EQ(engine::PrefsToJson(prefs),
              R"({"ALL_GAME_DATA":"{\"level\":1}","a_int":-3,"b_float":0.1,"c_whole_float":1,)"
              R"("line\nbreak":"tab\t"})");
}

}  // namespace
