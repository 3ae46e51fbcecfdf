/*
 * Maps a language name to a rule family, and the family to plural forms. FormOf applies the
 * family's arithmetic to a count, while FormsOf lists the forms that arithmetic can give, so the
 * two switches must change together. Everything here is constant data and pure computation, with
 * no order of calls to respect.
 */
#include "app/plural_rules.h"

#include <array>

namespace {

using Magnitude = unsigned long long;

// Unknown gives the same forms as Single, but stays separate so that Knows can tell them apart.
enum class Rule { OneOther, OneManyOther, ZeroOneManyOther, Slavic, Arabic, Single, Unknown };

struct Language {
    std::string_view name;
    Rule rule;
};

// Regional tables ("Chinese(Simplified)") take the rule of their base language.
constexpr std::array<Language, 10> kLanguages{{{"English", Rule::OneOther},
                                               {"German", Rule::OneOther},
                                               {"Spanish", Rule::OneManyOther},
                                               {"French", Rule::ZeroOneManyOther},
                                               {"Portuguese", Rule::ZeroOneManyOther},
                                               {"Russian", Rule::Slavic},
                                               {"Arabic", Rule::Arabic},
                                               {"Chinese", Rule::Single},
                                               {"Japanese", Rule::Single},
                                               {"Korean", Rule::Single}}};

Rule RuleOf(std::string_view language) {
    // Without a bracket, find returns npos and substr keeps the whole name. The match is exact,
    // including case.
    const std::string_view base = language.substr(0, language.find('('));
    for (const Language& known : kLanguages) {
        if (known.name == base) return known.rule;
    }
    return Rule::Unknown;
}

// Written out, "a million" is a noun in French, Spanish and Portuguese: "1 000 000 de secondes".
bool WholeMillions(Magnitude n) { return n != 0 && n % 1000000 == 0; }

// The last two digits override the last one for 11 to 14: 21 is One and 22 is Few, but 11 and 12
// are Many, as is 5.
PluralForm SlavicForm(Magnitude n) {
    if (n % 10 == 1 && n % 100 != 11) return PluralForm::One;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

// Zero, One and Two apply to the exact counts only; beyond them the last two digits decide. So 103
// is Few, 111 is Many, and 100, 101 and 102 are Other.
PluralForm ArabicForm(Magnitude n) {
    if (n <= 2) return n == 0 ? PluralForm::Zero : n == 1 ? PluralForm::One : PluralForm::Two;
    if (n % 100 >= 3 && n % 100 <= 10) return PluralForm::Few;
    if (n % 100 >= 11) return PluralForm::Many;
    return PluralForm::Other;
}

}  // namespace

PluralForm PluralRules::FormOf(std::string_view language, long long count) {
    // The size of the count decides, whatever its sign; unsigned, so the lowest value negates too.
    const Magnitude n = count < 0 ? Magnitude{0} - static_cast<Magnitude>(count) : static_cast<Magnitude>(count);
    switch (RuleOf(language)) {
        case Rule::OneOther: return n == 1 ? PluralForm::One : PluralForm::Other;
        // 2000000 takes Many and 1500000 takes Other; 0 is not a whole million, so here it takes
        // Other.
        case Rule::OneManyOther:
            return n == 1 ? PluralForm::One : WholeMillions(n) ? PluralForm::Many : PluralForm::Other;
        case Rule::ZeroOneManyOther:
            return n <= 1 ? PluralForm::One : WholeMillions(n) ? PluralForm::Many : PluralForm::Other;
        case Rule::Slavic: return SlavicForm(n);
        case Rule::Arabic: return ArabicForm(n);
        case Rule::Single:
        case Rule::Unknown: break;
    }
    return PluralForm::Other;
}

// The last form listed is the one MyLanguageHelper falls back to, so the order matters: Russian
// ends in Many because its rule never gives Other. The arrays are static, which keeps the returned
// span valid after the call.
std::span<const PluralForm> PluralRules::FormsOf(std::string_view language) {
    using F = PluralForm;
    static constexpr std::array kOneOther{F::One, F::Other};
    static constexpr std::array kOneManyOther{F::One, F::Many, F::Other};
    static constexpr std::array kSlavic{F::One, F::Few, F::Many};
    static constexpr std::array kArabic{F::Zero, F::One, F::Two, F::Few, F::Many, F::Other};
    static constexpr std::array kSingle{F::Other};
    switch (RuleOf(language)) {
        case Rule::OneOther: return kOneOther;
        case Rule::OneManyOther:
        case Rule::ZeroOneManyOther: return kOneManyOther;
        case Rule::Slavic: return kSlavic;
        case Rule::Arabic: return kArabic;
        case Rule::Single:
        case Rule::Unknown: break;
    }
    return kSingle;
}

bool PluralRules::Knows(std::string_view language) { return RuleOf(language) != Rule::Unknown; }

std::string_view PluralRules::NameOf(PluralForm form) {
    // Indexed by the enum's value, so the names must keep the order of PluralForm: Many is 4 and
    // reads "many".
    static constexpr std::array<std::string_view, 6> kNames{"zero", "one", "two", "few", "many", "other"};
    return kNames[static_cast<size_t>(form)];
}
