/*
 * Turns a term into display text. A lookup takes the current language from the preferences,
 * fetches that language's table through a cache that loads it on first use, picks the plural form,
 * and falls back to the term itself with one warning. Language checks and changes go through the
 * same cache, so asking about a language also loads it. The cache, the resources and the list of
 * reported terms live in one process-wide object, which SetDataDirectory empties before later
 * lookups read the new folder.
 */
#include "app/my_language_helper.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "app/plural_rules.h"
#include "core/system_language.h"
#include "engine/core/log.h"
#include "engine/json/json_document.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// Loaded languages (null when the table lacks one) and the terms already reported missing.
struct Table {
    engine::Resources resources;
    // A null entry records a failed load, so a missing language is not looked for again until the
    // map is cleared.
    std::map<std::string, std::unique_ptr<engine::JsonDocument>, std::less<>> languages;
    // Pairs of language and term: the same term missing in two languages is logged once for each.
    std::set<std::pair<std::string, std::string>, std::less<>> reported;
};

Table& TheTable() {
    static Table table;
    return table;
}

// A missing table gives null without a log line, because Resolve probes names that may not exist;
// a table that is present but unusable logs an error.
std::unique_ptr<engine::JsonDocument> LoadLanguage(Table& table, std::string_view name) {
    const auto asset = table.resources.LoadText(std::string(MyLanguageHelper::TableFolder) + "/" + std::string(name));
    if (!asset) return nullptr;
    auto document = std::make_unique<engine::JsonDocument>();
    const auto parsed = document->Parse(asset->text());
    // Valid JSON is not enough: an array parses but has no terms to find, so it is refused too,
    // without a parser message.
    if (parsed && document->root().kind() == engine::JsonNode::Kind::Object) return document;
    Log::Error("MyLanguageHelper: the table of " + std::string(name) + " is not a JSON object of texts" +
               (parsed ? std::string() : " (" + parsed.error() + ")"));
    return nullptr;
}

const engine::JsonDocument* Language(std::string_view name) {
    Table& table = TheTable();
    auto it = table.languages.find(name);
    if (it == table.languages.end()) it = table.languages.emplace(std::string(name), LoadLanguage(table, name)).first;
    return it->second.get();
}

// The table's language that serves a name: the name itself, else its base before "(".
std::optional<std::string> Resolve(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (Language(name)) return std::string(name);
    const size_t bracket = name.find('(');
    // For "Chinese(Simplified)" the bracket is at 7, leaving "Chinese"; a name that starts with
    // the bracket has no base to try.
    if (bracket != std::string_view::npos && bracket > 0 && Language(name.substr(0, bracket))) {
        return std::string(name.substr(0, bracket));
    }
    return std::nullopt;
}

// A term's text of one form: the text itself for a term with one text, else the form's own,
// else the language's most general form (Russian "many", elsewhere "other").
std::optional<std::string> FormText(const engine::JsonNode& entry, std::string_view language, PluralForm form) {
    using Kind = engine::JsonNode::Kind;
    if (entry.kind() == Kind::String) return entry.stringValue();
    if (entry.kind() != Kind::Object) return std::nullopt;
    // Russian with a count of 2 tries "few", then "many", then "other"; the first one that holds a
    // string wins.
    for (const PluralForm name : {form, PluralRules::FormsOf(language).back(), PluralForm::Other}) {
        const auto text = entry.Find(PluralRules::NameOf(name));
        if (text && text->kind() == Kind::String) return text->stringValue();
    }
    return std::nullopt;
}

std::string TextOfForm(std::string_view key, PluralForm form) {
    const std::string language = MyLanguageHelper::CurrentLanguage();
    if (const engine::JsonDocument* table = Language(language)) {
        if (const auto entry = table->root().Find(key)) {
            // An entry without a usable string falls through and is reported like an absent term.
            if (auto text = FormText(*entry, language, form)) return *std::move(text);
        }
    }
    // The insertion succeeds only the first time, which keeps a text redrawn often from flooding
    // the log.
    if (TheTable().reported.emplace(language, std::string(key)).second) {
        Log::Warning("MyLanguageHelper: no text for the term " + std::string(key) + " in " + language);
    }
    return std::string(key);
}

}  // namespace

std::string MyLanguageHelper::GetI2Text(std::string_view key) { return TextOfForm(key, PluralForm::Other); }

std::string MyLanguageHelper::GetI2Text(std::string_view key, long long count) {
    return TextOfForm(key, PluralRules::FormOf(CurrentLanguage(), count));
}

std::string MyLanguageHelper::CurrentLanguage() {
    const std::string stored = PlayerPrefs::GetString(CURRENT_LANGUAGE_KEY, "");
    // A stored language that the table no longer has is passed over, but the preference stays as
    // it was.
    if (!stored.empty() && Language(stored)) return stored;
    return std::string(DefaultLanguage);
}

bool MyLanguageHelper::HasLanguage(std::string_view name) { return Resolve(name).has_value(); }

bool MyLanguageHelper::SetLanguage(std::string_view name) {
    const auto language = Resolve(name);
    if (!language) return false;
    // Stores the resolved name, not the requested one: CurrentLanguage matches exactly and never
    // strips a bracket.
    PlayerPrefs::SetString(CURRENT_LANGUAGE_KEY, *language);
    return true;
}

std::string MyLanguageHelper::LanguageName(int index) {
    // Slot 1 is blank because index 2 returns before the array is read.
    static constexpr std::array<std::string_view, 10> kNames{"English", "",         "German", "French", "Russian",
                                                             "Spanish", "Japanese", "Korean", "Arabic", "Portuguese"};
    if (index == 2) return SystemLanguage::IsChineseSimplified() ? "Chinese(Simplified)" : "Chinese(Traditional)";
    if (index < 1 || index > static_cast<int>(kNames.size())) return {};
    return std::string(kNames[static_cast<size_t>(index - 1)]);
}

int MyLanguageHelper::GetLanguageIndex() { return PlayerPrefs::GetInt(PREF_LANGUAGE_INDEX, -1); }

void MyLanguageHelper::SetDataDirectory(std::filesystem::path directory) {
    Table& table = TheTable();
    // Destroys the loaded documents, so no pointer obtained from Language may be held across this
    // call.
    table.languages.clear();
    table.reported.clear();
    table.resources.SetDataDirectory(std::move(directory));
    table.resources.UnloadUnusedAssets();
}
