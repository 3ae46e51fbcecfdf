/*
 * Calls AppendJsonString on a table of texts and compares the whole buffer, so each case fixes the
 * surrounding quotes along with the escapes.
 */
#include "engine/json/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StringCase {
    const char* name;
    std::string value;
    std::string written;
};

class JsonStringTest : public ::testing::TestWithParam<StringCase> {};

// Plain text is copied as it stands; everything else is escaped as the library escapes it.
TEST_P(JsonStringTest, WritesTheTextAsJson) {
    // Starts with a character already in it, so a writer that cleared the string instead of
    // appending would fail.
    std::string out = "[";
    engine::AppendJsonString(out, GetParam().value);
    EXPECT_EQ(out, "[" + GetParam().written);
}

// The lone byte 0xff is not valid UTF-8 and comes out as ef bf bd, U+FFFD, while the valid
// two-byte letters pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringTest,
    ::testing::Values(StringCase{"Empty", "", "\"\""}, StringCase{"Plain", "Item_12 x10 ~", "\"Item_12 x10 ~\""},
                      StringCase{"Quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
                      StringCase{"Backslash", "a\\b", "\"a\\\\b\""}, StringCase{"Newline", "a\nb\t", "\"a\\nb\\t\""},
                      StringCase{"Control", std::string("a\x01", 2), "\"a\\u0001\""},
                      StringCase{"Delete", "a\x7f", "\"a\x7f\""}, StringCase{"Utf8", "\xc3\xa9t\xc3\xa9", "\"\xc3\xa9t\xc3\xa9\""},
                      StringCase{"BadUtf8", "a\xff", "\"a\xef\xbf\xbd\""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
