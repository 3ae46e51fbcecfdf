#pragma once
// Which form of a text a count takes in a language: the language's own rule for whole numbers
// (English and German: one and other; French and Portuguese count 0 as singular; Russian one,
// few, many; Arabic six forms; Chinese, Japanese and Korean one form for every count). The
// forms are named as the localisation tables name them: "zero", "one", "two", "few", "many",
// "other".
#include <span>
#include <string_view>

enum class PluralForm { Zero, One, Two, Few, Many, Other };

class PluralRules {
public:
    PluralRules() = delete;

    // A language the rules do not know takes "other" for every count.
    static PluralForm FormOf(std::string_view language, long long count);
    // The forms whole numbers take in a language, in the order of PluralForm.
    static std::span<const PluralForm> FormsOf(std::string_view language);
    static bool Knows(std::string_view language);
    static std::string_view NameOf(PluralForm form);
};
