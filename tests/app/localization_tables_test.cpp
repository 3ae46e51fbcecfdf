// The shipped localisation tables against the game that uses them: every term the code or the
// data asks for is in every language, and every translation keeps the English text's "{0}"
// placeholders. Terms are read from the sources, so a term added anywhere shows up here.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/my_language_helper.h"
#include "app/plural_rules.h"
#include "app/term_format.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "tests/support/read_file.h"

namespace fs = std::filesystem;

namespace {

// Every table but English: the nine other languages, Chinese in both scripts.
const char* const kTranslations[] = {"Chinese(Simplified)", "Chinese(Traditional)", "German", "French", "Russian",
                                     "Spanish", "Japanese", "Korean", "Arabic", "Portuguese"};
// Source folders that hold no game texts.
const std::set<std::string> kNotGame = {"engine", "tests", "bench", "data", "docs", "scripts", "cmake", ".git"};
// Data folders whose "name" fields identify records and are never shown (the shop lists).
const std::set<std::string> kUnshownNames = {"ShopItems"};

using test_support::ReadFile;

// A language's terms: those with one text, and those with a count, a text per plural form.
struct Terms {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::map<std::string, std::string>> counted;
    bool Has(const std::string& term) const { return texts.count(term) || counted.count(term); }
};

Terms TableOf(const std::string& language) {
    const fs::path file = engine::DefaultDataDirectory() / MyLanguageHelper::TableFolder / (language + ".json");
    Terms terms;
    const auto document = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!document.is_object()) {
        ADD_FAILURE() << file << " is not a JSON object";
        return terms;
    }
    for (const auto& [term, text] : document.items()) {
        if (text.is_string()) {
            terms.texts[term] = text.get<std::string>();
            continue;
        }
        if (!text.is_object()) ADD_FAILURE() << language << " " << term << " is not a text";
        for (const auto& [form, formText] : text.items()) {
            if (formText.is_string()) {
                terms.counted[term][form] = formText.get<std::string>();
            } else {
                ADD_FAILURE() << language << " " << term << " " << form << " is not a text";
            }
        }
    }
    return terms;
}

std::map<std::string, std::string> Table(const std::string& language) { return TableOf(language).texts; }

// Literal terms looked up in the game's sources, and format patterns ("science_{0}") looked up.
struct UsedTerms {
    std::map<std::string, std::string> terms;     // term -> where
    std::map<std::string, std::string> patterns;  // pattern -> where
    std::map<std::string, std::string> filled;    // terms given a value for their "{0}" -> where
    std::map<std::string, std::string> counted;   // terms given a count -> where
};

void ScanSource(const fs::path& file, const std::string& where, UsedTerms& used) {
    static const std::regex kLookup(R"re((?:GetI2Text|\bL|\bLocalized)\(\s*"([^"\\]+)"\s*\))re");
    static const std::regex kFormatted(R"re((?:GetI2Text|\bL|\bLocalized)\(\s*fmt::format\(\s*"([^"\\]+)")re");
    // Terms of the game's families written anywhere as literals (kept in constants, handed to helpers).
    static const std::regex kFamily(R"re("((?:Hud|Setting|Planet|Layer|science)_[A-Za-z0-9]+)")re");
    // Labels that follow the language take their term last: Attach(label, "PlanetList").
    static const std::regex kAttached(R"re(\b(?:Attach|Localized)\([^;]*?,\s*"([^"\\]+)"\s*\))re");
    const std::string text = ReadFile(file);
    for (const std::regex* lookup : {&kLookup, &kFamily, &kAttached}) {
        for (std::sregex_iterator it(text.begin(), text.end(), *lookup), end; it != end; ++it) {
            used.terms.emplace((*it)[1], where);
        }
    }
    for (std::sregex_iterator it(text.begin(), text.end(), kFormatted), end; it != end; ++it) {
        used.patterns.emplace((*it)[1], where);
    }
    static const std::regex kFilled(R"re(\bFormatTerm\(\s*"([^"\\]+)")re");
    static const std::regex kCounted(R"re(\b(?:FormatCount|GetI2Text)\(\s*"([^"\\]+)"\s*,)re");
    for (const auto& [lookup, found] : {std::pair{&kFilled, &used.filled}, std::pair{&kCounted, &used.counted}}) {
        for (std::sregex_iterator it(text.begin(), text.end(), *lookup), end; it != end; ++it) {
            found->emplace((*it)[1], where);
            used.terms.emplace((*it)[1], where);
        }
    }
}

// Names in the data files (planet lists and the like) are terms too.
// The first galaxy's achievements name their bodies, whose titles are "Planet_" + name.
void ScanData(const fs::path& file, const std::string& where, UsedTerms& used) {
    static const std::regex kName(R"re("name"\s*:\s*"([^" /]+)")re");
    const std::string prefix = file.filename() == "achieve_galaxy_1.json" ? "Planet_" : "";
    const std::string text = ReadFile(file);
    for (std::sregex_iterator it(text.begin(), text.end(), kName), end; it != end; ++it) {
        used.terms.emplace(prefix + (*it)[1].str(), where);
    }
}

UsedTerms ScanGame() {
    UsedTerms used;
    const fs::path root = engine::DefaultDataDirectory().parent_path();
    for (const auto& folder : fs::directory_iterator(root)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || kNotGame.count(name) || name.rfind("build", 0) == 0) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".cpp" || extension == ".h") ScanSource(entry.path(), fs::relative(entry.path(), root), used);
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(engine::DefaultDataDirectory())) {
        const std::string folder = entry.path().parent_path().filename().string();
        if (entry.path().extension() != ".json" || folder == MyLanguageHelper::TableFolder || kUnshownNames.count(folder)) {
            continue;
        }
        ScanData(entry.path(), fs::relative(entry.path(), root), used);
    }
    return used;
}

// "science_{0}" as a pattern over whole terms.
std::regex PatternOf(const std::string& format) {
    static const std::regex kField(R"(\{[0-9]*\})");
    static const std::regex kSpecial(R"([.^$|()\[\]*+?\\])");
    const std::string escaped = std::regex_replace(format, kSpecial, "\\$&");
    return std::regex(std::regex_replace(escaped, kField, ".+"));
}

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), kPlaceholder), end; it != end; ++it) found.insert(it->str());
    return found;
}

TEST(LocalizationTablesTest, TheScanFindsTheTermsTheGameIsKnownToUse) {
    const UsedTerms used = ScanGame();
    for (const char* term : {"Hud_Unlock", "Completed", "Settings", "Setting_Music", "Planet_Sun", "PlanetList",
                             "TimeMachine"}) {
        EXPECT_TRUE(used.terms.count(term)) << term;
    }
    EXPECT_TRUE(used.patterns.count("science_{0}"));
}

TEST(LocalizationTablesTest, EveryTermTheGameUsesIsInEveryTable) {
    const UsedTerms used = ScanGame();
    for (const std::string language : {"English"}) {
        const Terms table = TableOf(language);
        for (const auto& [term, where] : used.terms) EXPECT_TRUE(table.Has(term)) << term << " (" << where << ")";
    }
    const auto english = Table("English");
    for (const auto& [pattern, where] : used.patterns) {
        const std::regex whole = PatternOf(pattern);
        const bool some = std::any_of(english.begin(), english.end(),
                                      [&](const auto& entry) { return std::regex_match(entry.first, whole); });
        EXPECT_TRUE(some) << "no English term fits " << pattern << " (" << where << ")";
    }
    for (const char* language : kTranslations) {
        const auto table = Table(language);
        for (const auto& [term, text] : english) {
            const auto found = table.find(term);
            if (found == table.end()) {
                ADD_FAILURE() << language << " lacks " << term;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << language << " " << term;
        }
        for (const auto& [term, text] : table) EXPECT_TRUE(english.count(term)) << language << " has a stray term " << term;
    }
}

TEST(LocalizationTablesTest, EveryTranslationKeepsTheEnglishPlaceholders) {
    const auto english = Table("English");
    for (const char* language : kTranslations) {
        const auto table = Table(language);
        for (const auto& [term, text] : english) {
            const auto found = table.find(term);
            if (found == table.end()) continue;
            const std::set<std::string> wanted = Placeholders(text);
            const std::set<std::string> given = Placeholders(found->second);
            for (const std::string& placeholder : wanted) {
                EXPECT_TRUE(given.count(placeholder)) << language << " " << term << " lacks " << placeholder;
            }
        }
    }
}

TEST(LocalizationTablesTest, EachLanguageOfTheSettingsHasItsTable) {
    for (int index = 1; index <= 10; ++index) {
        EXPECT_TRUE(MyLanguageHelper::HasLanguage(MyLanguageHelper::LanguageName(index))) << index;
    }
    for (const char* chinese : {"Chinese(Simplified)", "Chinese(Traditional)"}) {
        EXPECT_TRUE(MyLanguageHelper::HasLanguage(chinese)) << chinese;
    }
}

// Counts that reach every form of every language: 0 to 120, the teens past a hundred and
// whole millions among larger numbers.
std::vector<long long> SampleCounts() {
    std::vector<long long> counts;
    for (long long n = 0; n <= 120; ++n) counts.push_back(n);
    for (long long n : {111, 112, 1000, 1001, 1000000, 2000000, 2000001}) counts.push_back(n);
    return counts;
}

std::vector<std::string> AllTables() {
    std::vector<std::string> languages;
    for (const auto& entry : fs::directory_iterator(engine::DefaultDataDirectory() / MyLanguageHelper::TableFolder)) {
        if (entry.path().extension() == ".json") languages.push_back(entry.path().stem().string());
    }
    return languages;
}

// The texts of the game that carry a count ("{0} more planets to finish") have, in every
// table, exactly the forms its language's rule gives whole numbers; each count reads in its
// form with the count written in. A form that only one number takes (Arabic's "two") may
// spell its number out.
TEST(LocalizationTablesTest, EveryTermWithACountHasEachFormItsLanguageNeedsAndShowsTheCount) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
    const Terms english = TableOf("English");
    ASSERT_FALSE(english.counted.empty());
    const std::vector<std::string> languages = AllTables();
    EXPECT_EQ(languages.size(), 11u);
    for (const std::string& language : languages) {
        ASSERT_TRUE(PluralRules::Knows(language)) << language << " has no plural rule";
        ASSERT_TRUE(MyLanguageHelper::SetLanguage(language)) << language;
        std::set<std::string> needed;
        for (const PluralForm form : PluralRules::FormsOf(language)) needed.emplace(PluralRules::NameOf(form));
        std::map<PluralForm, std::set<long long>> takenBy;
        for (const long long n : SampleCounts()) takenBy[PluralRules::FormOf(language, n)].insert(n);
        for (const auto& [form, counts] : takenBy) EXPECT_TRUE(needed.count(std::string(PluralRules::NameOf(form))));

        const Terms table = TableOf(language);
        for (const auto& [term, forms] : english.counted) {
            const auto found = table.counted.find(term);
            if (found == table.counted.end()) {
                ADD_FAILURE() << language << " " << term << " has no plural forms";
                continue;
            }
            std::set<std::string> given;
            for (const auto& [form, text] : found->second) given.insert(form);
            EXPECT_EQ(given, needed) << language << " " << term;
            for (const auto& [form, counts] : takenBy) {
                for (const long long n : counts) {
                    const std::string text = FormatCount(term, n);
                    EXPECT_EQ(text.find("{0}"), std::string::npos) << language << " " << term << " " << n;
                    if (counts.size() > 1) {
                        EXPECT_NE(text.find(std::to_string(n)), std::string::npos) << language << " " << term << " " << n;
                    }
                }
            }
        }
        for (const auto& [term, forms] : table.counted) {
            EXPECT_TRUE(english.counted.count(term)) << language << " has a stray count " << term;
        }
    }
    MyLanguageHelper::SetLanguage("English");
    engine::PlayerPrefs::SetBackend(nullptr);
}

// Every text the game gives a count has plural forms, and every text with plural forms is
// given its count: none is filled in as a plain text.
TEST(LocalizationTablesTest, TheGameGivesACountToEveryTermWithPluralForms) {
    const UsedTerms used = ScanGame();
    const Terms english = TableOf("English");
    for (const auto& [term, where] : used.counted) {
        EXPECT_TRUE(english.counted.count(term)) << term << " is given a count but has no forms (" << where << ")";
    }
    for (const auto& [term, where] : used.filled) {
        EXPECT_FALSE(english.counted.count(term)) << term << " has a count, filled in as a text (" << where << ")";
    }
    for (const auto& [term, forms] : english.counted) EXPECT_TRUE(used.counted.count(term)) << term << " is never counted";
}

}  // namespace
