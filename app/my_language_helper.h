#pragma once
// The localisation table: every text on screen is looked up by term in the current language.
// A language is a flat JSON object of term -> text in data/Localization/<Language>.json. The
// table keeps its current language in the preferences store, so it lasts across runs.
#include <filesystem>
#include <string>
#include <string_view>

class MyLanguageHelper {
public:
    MyLanguageHelper() = delete;

    // The language chosen in the settings (1 to 10); -1 = never chosen.
    static constexpr std::string_view PREF_LANGUAGE_INDEX = "PREF_LANGUAGE_INDEX";
    // Where the table remembers its current language.
    static constexpr std::string_view CURRENT_LANGUAGE_KEY = "LOCALIZATION_CURRENT_LANGUAGE";
    static constexpr std::string_view DefaultLanguage = "English";
    static constexpr std::string_view TableFolder = "Localization";

    // The text of a term in the current language; a missing term reads as the term itself
    // (and is logged once). A term with a count keeps its forms in an object by form name
    // ({"one": ..., "other": ...}); without a count it reads as its most general form.
    static std::string GetI2Text(std::string_view key);
    // The form of a term that `count` takes in the current language (PluralRules); a missing
    // form reads as the language's most general one, and a term with one text serves every count.
    static std::string GetI2Text(std::string_view key, long long count);

    // The language the lookups use: the one last made current while the table has it, else English.
    static std::string CurrentLanguage();
    static bool HasLanguage(std::string_view name);
    // Makes a language of the table current; a regional variant ("Chinese(Simplified)") may be
    // served by its base language ("Chinese"). False, with nothing changed, when the table lacks it.
    static bool SetLanguage(std::string_view name);

    // The name of a settings language index 1 to 10; "" for any other value.
    static std::string LanguageName(int index);
    static int GetLanguageIndex();

    // Reads the table from another folder (tests); forgets everything loaded so far.
    static void SetDataDirectory(std::filesystem::path directory);
};
