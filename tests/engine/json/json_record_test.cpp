/*
 * Checks that plain structs turn into JSON text and back through the field lists given to
 * ENGINE_RECORD. The tests pin the exact text written, compare round trips with ==, and cover
 * absent, unknown and badly typed fields. Reading fills an existing record: fields missing from
 * the text keep their values, while a failed read reports an error and leaves the record as it
 * was. The structs at the top are the samples, from single numbers at the edge of their range to
 * nested lists.
 */
#include "engine/json/json_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::FromJson;
using engine::ToJson;
using namespace std::string_literals;

// The names in the list become the JSON keys exactly as spelled, so Name keeps its capital. The
// defaults matter too: a list element read from JSON gets them for the fields its text lacks.
struct PlanetData {
    int index = 0;
    std::string Name;
    int grade = 0;
    bool isMaxGrade = false;
    ENGINE_RECORD(PlanetData, index, Name, grade, isMaxGrade)
    bool operator==(const PlanetData&) const = default;
};

// A test below compares this record's whole text, so renaming or reordering a field in the list
// changes the expected string.
struct AllPlanetData {
    int level = 0;
    int ex = 0;
    int atomNum = 0;
    int atomNumLevel = 0;
    int galaxyLevel = 0;
    std::vector<PlanetData> planetList1;
    std::vector<PlanetData> planetList2;
    std::vector<PlanetData> planetList3;
    std::vector<PlanetData> planetList4;
    std::vector<PlanetData> planetList5;
    std::vector<PlanetData> planetList6;
    ENGINE_RECORD(AllPlanetData, level, ex, atomNum, atomNumLevel, galaxyLevel, planetList1, planetList2,
                  planetList3, planetList4, planetList5, planetList6)
    bool operator==(const AllPlanetData&) const = default;
};

// One field of every supported kind, nesting included.
struct Everything {
    int small = 7;
    std::int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    bool flag = false;
    std::string text;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::vector<bool> flags;
    std::vector<std::vector<int>> grid;
    PlanetData planet;
    std::vector<PlanetData> planets;
    ENGINE_RECORD(Everything, small, big, ratio, precise, flag, text, numbers, words, flags, grid, planet, planets)
    bool operator==(const Everything&) const = default;
};

struct OneFloat {
    float value = 0.0f;
    ENGINE_RECORD(OneFloat, value)
};

struct OneDouble {
    double value = 0.0;
    ENGINE_RECORD(OneDouble, value)
};

struct Wide {
    std::int64_t value = 0;
    ENGINE_RECORD(Wide, value)
};

// Without its own field list a derived struct must not pass for its base's record.
struct DerivedPlanet : PlanetData {
    int extra = 0;
};
static_assert(engine::JsonRecord<PlanetData>);
// If it passed, writing one would silently drop `extra`.
static_assert(!engine::JsonRecord<DerivedPlanet>);

// Also the starting point of the rejection tests, where values other than the defaults make an
// unwanted reset visible.
AllPlanetData FreshRecord() {
    AllPlanetData record;
    record.level = 1;
    record.atomNum = 100;
    record.atomNumLevel = 1;
    record.galaxyLevel = 1;
    record.planetList1.push_back({0, "Sun", 1, false});
    return record;
}

TEST(JsonRecord, FreshProgressRecordHasTheSavedText) {
    EXPECT_EQ(ToJson(FreshRecord()),
              R"({"level":1,"ex":0,"atomNum":100,"atomNumLevel":1,"galaxyLevel":1,)"
              R"("planetList1":[{"index":0,"Name":"Sun","grade":1,"isMaxGrade":false}],)"
              R"("planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})");
}

TEST(JsonRecord, EveryKindOfFieldRoundTrips) {
    Everything written;
    // The smallest int. It is written as a subtraction because 2147483648 does not fit an int, so
    // -2147483648 would negate a wider literal.
    written.small = -2147483647 - 1;
    written.big = std::numeric_limits<std::int64_t>::min();
    written.ratio = 0.1f;
    written.precise = 1.0 / 3.0;
    written.flag = true;
    // The s suffix keeps the embedded nul and everything after it; a plain literal would be cut
    // off there. The last three bytes are a single UTF-8 character.
    written.text = "quote \" backslash \\ tab \t newline \n nul \0 end; \xE2\x98\x85"s;
    written.numbers = {1, -2, 3};
    written.words = {"", "a,b", "{}"};
    written.flags = {true, false, true};
    // The empty list in the middle must come back as an element of its own, not vanish.
    written.grid = {{1, 2}, {}, {3}};
    written.planet = {4, "Mars", 12, true};
    written.planets = {{0, "Sun", 1, false}, {1, "Mercury", 300, true}};

    Everything read;
    const auto result = FromJson(ToJson(written), read);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(read, written);
}

TEST(JsonRecord, NumbersAreWrittenInTheirShortestExactForm) {
    const std::pair<float, const char*> floats[] = {
        {0.5f, "0.5"}, {1.0f, "1"}, {0.1f, "0.1"}, {-2.25f, "-2.25"}, {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"}, {std::numeric_limits<float>::denorm_min(), "1e-45"},
        // Its shortest text, 7.038531e-26, reads back through a double as the next float.
        {7.038531e-26f, "7.0385307e-26"},
    };
    for (const auto& [value, text] : floats) {
        const std::string json = ToJson(OneFloat{value});
        EXPECT_EQ(json, std::string(R"({"value":)") + text + "}");
        // Starts at -1, a value no row holds, so a read that left the field alone would fail the
        // comparison.
        OneFloat back{-1.0f};
        ASSERT_TRUE(FromJson(json, back)) << json;
        EXPECT_EQ(back.value, value) << json;
    }
    EXPECT_EQ(ToJson(OneDouble{0.1}), R"({"value":0.1})");
    EXPECT_EQ(ToJson(Wide{std::numeric_limits<std::int64_t>::max()}), R"({"value":9223372036854775807})");
}

TEST(JsonRecord, IllFormedUtf8IsReplacedSoTheTextStillReads) {
    PlanetData planet;
    // The literal is split in two because a hex escape takes in every hex digit that follows, and
    // b is one.
    ASSERT_TRUE(FromJson(ToJson(PlanetData{0, "a\xFF" "b", 0, false}), planet));
    // The stray byte comes back as U+FFFD, the replacement character, which takes three bytes in
    // UTF-8.
    EXPECT_EQ(planet.Name, "a\xEF\xBF\xBD" "b");
}

TEST(JsonRecord, NonFiniteNumbersStayReadable) {
    const std::string json = ToJson(OneFloat{std::numeric_limits<float>::infinity()});
    // JSON has no way to write infinity, so null stands in. The value itself is lost: null in a
    // float field reads back as NaN.
    EXPECT_EQ(json, R"({"value":null})");
    OneFloat back;
    ASSERT_TRUE(FromJson(json, back));
    EXPECT_TRUE(std::isnan(back.value));
}

TEST(JsonRecord, AbsentFieldsKeepTheirValues) {
    PlanetData planet{3, "Venus", 5, false};
    ASSERT_TRUE(FromJson(R"({"grade":9})", planet));
    EXPECT_EQ(planet, (PlanetData{3, "Venus", 9, false}));

    // Elements of a list start from the record's defaults.
    AllPlanetData record;
    ASSERT_TRUE(FromJson(R"({"level":4,"planetList2":[{"Name":"Moon"}]})", record));
    EXPECT_EQ(record.level, 4);
    ASSERT_EQ(record.planetList2.size(), 1u);
    EXPECT_EQ(record.planetList2[0], (PlanetData{0, "Moon", 0, false}));
    EXPECT_TRUE(record.planetList1.empty());
}

TEST(JsonRecord, UnknownFieldsAreIgnored) {
    PlanetData planet;
    // The grade inside the unknown `extra` object must not reach the planet's own grade, which
    // stays 0.
    ASSERT_TRUE(FromJson(R"({"moons":[1,{"x":null}],"index":2,"Name":"Earth","extra":{"grade":7}})", planet));
    EXPECT_EQ(planet, (PlanetData{2, "Earth", 0, false}));
}

TEST(JsonRecord, WideIntegersFitOnlyWideFields) {
    Wide wide;
    // 4294967296 is 2^32, too large for a 32-bit field. The number rejected below is one more than
    // the largest signed 64-bit value.
    ASSERT_TRUE(FromJson(R"({"value":4294967296})", wide));
    EXPECT_EQ(wide.value, 4294967296);
    EXPECT_FALSE(FromJson(R"({"value":9223372036854775808})", wide));
    EXPECT_EQ(wide.value, 4294967296);
}

struct BadText {
    const char* text;
    const char* errorMentions;
};

// GoogleTest picks this overload up by its name and signature, so a failing case is shown by its
// JSON text.
void PrintTo(const BadText& bad, std::ostream* out) { *out << bad.text; }

class JsonRecordRejects : public testing::TestWithParam<BadText> {};

TEST_P(JsonRecordRejects, WithAnErrorAndTheRecordUnchanged) {
    AllPlanetData record = FreshRecord();
    // None of the rejected texts names planetList3, so this entry shows whether a failed read
    // disturbs fields it never came to.
    record.planetList3.push_back({0, "Keep", 2, true});
    const AllPlanetData before = record;

    const auto result = FromJson(GetParam().text, record);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error().find(GetParam().errorMentions), std::string::npos) << result.error();
    EXPECT_EQ(record, before);
}

// Type errors carry the path to the value, with list elements counted from 0. The text with
// "level":2 has a good level and a good first planet before the bad grade in planetList1[1], so it
// shows that values read before the error are not kept either.
INSTANTIATE_TEST_SUITE_P(
    InvalidTextAndWrongTypes, JsonRecordRejects,
    testing::Values(BadText{"", "parse error"}, BadText{"{", "parse error"}, BadText{"not json", "parse error"},
                    BadText{R"({"level":1} trailing)", "parse error"}, BadText{R"({"level":1,})", "parse error"},
                    BadText{"[]", "expected an object"}, BadText{"null", "expected an object"},
                    BadText{R"({"level":"1"})", "level: expected an integer"},
                    BadText{R"({"level":1.5})", "level: expected an integer"},
                    BadText{R"({"level":true})", "level: expected an integer"},
                    BadText{R"({"level":2147483648})", "level: integer out of range"},
                    BadText{R"({"level":-2147483649})", "level: integer out of range"},
                    BadText{R"({"planetList1":{}})", "planetList1: expected an array"},
                    BadText{R"({"planetList1":[7]})", "planetList1[0]: expected an object"},
                    BadText{R"({"level":2,"planetList1":[{"grade":1},{"grade":"x"}]})",
                            "planetList1[1].grade: expected an integer"},
                    BadText{R"({"planetList1":[{"Name":5}]})", "planetList1[0].Name: expected a string"},
                    BadText{R"({"planetList1":[{"isMaxGrade":1}]})", "planetList1[0].isMaxGrade: expected true or false"}));

TEST(JsonRecord, FloatFieldsRejectWhatIsNoFloat) {
    OneFloat value{2.5f};
    EXPECT_FALSE(FromJson(R"({"value":"2"})", value));
    // 1e39 is beyond the largest float, about 3.4e38, though a double could hold it; 1e400 is too
    // large for a double as well.
    EXPECT_FALSE(FromJson(R"({"value":1e39})", value));
    EXPECT_FALSE(FromJson(R"({"value":1e400})", value));
    EXPECT_EQ(value.value, 2.5f);
    // A whole number without a decimal point is still accepted for a float field.
    ASSERT_TRUE(FromJson(R"({"value":3})", value));
    EXPECT_EQ(value.value, 3.0f);
}

}  // namespace
