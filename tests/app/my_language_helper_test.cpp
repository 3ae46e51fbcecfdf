/*
 * Checks term lookup, language choice and count formatting against small tables written to a
 * temporary folder, then checks the science tips of the table that ships with the game. The chosen
 * language lives in the player preferences, which the base fixture replaces with an empty
 * in-memory store, so a test that chooses nothing reads English. Tests that need other texts
 * rewrite a table before their first lookup.
 */
#include "app/my_language_helper.h"

#include <string>

#include "app/term_format.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "tests/app/app_fixture.h"
#include "tests/core/env_guard.h"

using engine::PlayerPrefs;

namespace {

// The base fixture installs the empty store before the table folder is made. On teardown the table
// goes first, which puts the shipped data directory back.
class MyLanguageHelperTest : public AppTest {
protected:
    MyLanguageHelperTest() {
        table.Write("English", R"({"Settings":"Settings","science_0":"Space is big."})");
        table.Write("German", R"({"Settings":"Einstellungen"})");
        table.Write("Chinese", R"({"Settings":"设置"})");
        // Valid JSON, but an array instead of an object, so Korean has a file and still doesn't
        // count as a language.
        table.Write("Korean", R"(["not", "a", "table"])");
        // Cut off in the middle of an entry, so parsing it fails.
        table.Write("Russian", R"({"Settings":)");
    }
    TemporaryTable table;
};

TEST_F(MyLanguageHelperTest, LooksTermsUpInTheCurrentLanguage) {
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "English");
    EXPECT_EQ(MyLanguageHelper::GetI2Text("Settings"), "Settings");
    ASSERT_TRUE(MyLanguageHelper::SetLanguage("German"));
    EXPECT_EQ(MyLanguageHelper::GetI2Text("Settings"), "Einstellungen");
    EXPECT_EQ(PlayerPrefs::GetString(MyLanguageHelper::CURRENT_LANGUAGE_KEY), "German");
}

TEST_F(MyLanguageHelperTest, AMissingTermReadsAsItselfAndIsReportedOnce) {
    MyLanguageHelper::SetLanguage("German");
    // Capturing starts after the switch to German, so the single line expected below can only come
    // from the two lookups.
    engine::LogCapture log;
    EXPECT_EQ(MyLanguageHelper::GetI2Text("science_0"), "science_0");
    EXPECT_EQ(MyLanguageHelper::GetI2Text("science_0"), "science_0");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("science_0"));
    MyLanguageHelper::SetLanguage("English");
    EXPECT_EQ(MyLanguageHelper::GetI2Text("science_0"), "Space is big.");
}

TEST_F(MyLanguageHelperTest, ALanguageTheTableLacksChangesNothing) {
    MyLanguageHelper::SetLanguage("German");
    // Japanese has no file, Korean and Russian have unusable ones, and the last two names match no
    // table. Each refusal must leave German in place.
    for (const char* missing : {"Japanese", "Korean", "Russian", "", "../English"}) {
        EXPECT_FALSE(MyLanguageHelper::HasLanguage(missing)) << missing;
        EXPECT_FALSE(MyLanguageHelper::SetLanguage(missing)) << missing;
    }
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "German");
}

TEST_F(MyLanguageHelperTest, RegionalVariantsAreServedByTheirBaseLanguage) {
    // Only "Chinese" has a file here, so the script in parentheses is dropped and the base name
    // becomes the current language.
    ASSERT_TRUE(MyLanguageHelper::SetLanguage("Chinese(Simplified)"));
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "Chinese");
    EXPECT_EQ(MyLanguageHelper::GetI2Text("Settings"), "设置");
}

TEST_F(MyLanguageHelperTest, AStoredLanguageThatIsGoneFallsBackToEnglish) {
    // Written straight to the store, because SetLanguage would refuse a language without a table.
    PlayerPrefs::SetString(MyLanguageHelper::CURRENT_LANGUAGE_KEY, "Klingon");
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "English");
}

TEST_F(MyLanguageHelperTest, TheSettingsIndexNamesTenLanguages) {
    EXPECT_EQ(MyLanguageHelper::GetLanguageIndex(), -1);
    // Index 2 is left out because its name depends on the locale, as checked below. Numbers
    // outside 1 to 10 give an empty name.
    const std::vector<std::pair<int, std::string>> names{
        {1, "English"}, {3, "German"}, {4, "French"},      {5, "Russian"}, {6, "Spanish"}, {7, "Japanese"},
        {8, "Korean"},  {9, "Arabic"}, {10, "Portuguese"}, {0, ""},        {11, ""},       {-1, ""}};
    for (const auto& [index, name] : names) EXPECT_EQ(MyLanguageHelper::LanguageName(index), name) << index;

    EnvGuard env;
    env.SetLocale("zh_CN.UTF-8");
    EXPECT_EQ(MyLanguageHelper::LanguageName(2), "Chinese(Simplified)");
    env.SetLocale("en_GB.UTF-8");
    EXPECT_EQ(MyLanguageHelper::LanguageName(2), "Chinese(Traditional)");
}

// A text with a count takes the form of its count in the table's language; a form the table
// lacks reads as "other", and a plain text serves every count.
TEST_F(MyLanguageHelperTest, ACountPicksItsFormAndIsWrittenIn) {
    // Write replaces the whole file, so the fixture's "Settings" and "science_0" are gone from
    // English in this test.
    table.Write("English", R"({"Left":{"one":"{0} planet left","other":"{0} planets left"},"Plain":"{0} x"})");
    table.Write("French", R"({"Left":{"one":"{0} planète","other":"{0} planètes"}})");
    table.Write("Arabic", R"({"Left":{"two":"كوكبان","other":"{0} كوكب"}})");
    EXPECT_EQ(FormatCount("Left", 1), "1 planet left");
    EXPECT_EQ(FormatCount("Left", 0), "0 planets left");
    // Without a count the lookup returns the "other" form with its placeholder still in it.
    EXPECT_EQ(MyLanguageHelper::GetI2Text("Left"), "{0} planets left");
    EXPECT_EQ(FormatCount("Plain", 3), "3 x");
    MyLanguageHelper::SetLanguage("French");
    EXPECT_EQ(FormatCount("Left", 0), "0 planète");
    MyLanguageHelper::SetLanguage("Arabic");
    EXPECT_EQ(FormatCount("Left", 2), "كوكبان");
    // Five takes "few" in Arabic, which this table lacks, so "other" is used. Two has its own text
    // without a placeholder and comes back unchanged.
    EXPECT_EQ(FormatCount("Left", 5), "5 كوكب");
}

// The table that ships with the game.
class ShippedTableTest : public AppTest {};

TEST_F(ShippedTableTest, EnglishHoldsEveryScienceTip) {
    ASSERT_TRUE(MyLanguageHelper::HasLanguage("English"));
    engine::LogCapture log;
    // A missing term would read as itself and be logged, so both the comparison and the empty log
    // catch a gap among the 21 tips.
    for (int i = 0; i <= 20; ++i) {
        const std::string term = "science_" + std::to_string(i);
        const std::string text = MyLanguageHelper::GetI2Text(term);
        EXPECT_NE(text, term);
        EXPECT_FALSE(text.empty());
    }
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
