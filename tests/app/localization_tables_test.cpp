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

#include "app/my_language_helper.h"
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

std::map<std::string, std::string> Table(const std::string& language) {
    const fs::path file = engine::DefaultDataDirectory() / MyLanguageHelper::TableFolder / (language + ".json");
    std::map<std::string, std::string> terms;
    const auto document = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!document.is_object()) {
        ADD_FAILURE() << file << " is not a JSON object";
        return terms;
    }
    for (const auto& [term, text] : document.items()) {
        if (text.is_string()) {
            terms[term] = text.get<std::string>();
        } else {
            ADD_FAILURE() << language << " " << term << " is not a text";
        }
    }
    return terms;
}

// Literal terms looked up in the game's sources, and format patterns ("science_{0}") looked up.
struct UsedTerms {
    std::map<std::string, std::string> terms;     // term -> where
    std::map<std::string, std::string> patterns;  // pattern -> where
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
        const auto table = Table(language);
        for (const auto& [term, where] : used.terms) EXPECT_TRUE(table.count(term)) << term << " (" << where << ")";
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

}  // namespace
