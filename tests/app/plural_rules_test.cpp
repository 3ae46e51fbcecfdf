// The plural rule of each language of the game on the counts where languages differ.
#include "app/plural_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

using F = PluralForm;

// One row of the table below: a language, a count and the form that count must take.
struct PluralCase {
    const char* language;
    long long count;
    PluralForm form;
};

// The test body runs once for each row, so one wrong rule fails on its own without hiding the
// others.
class PluralRulesTest : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PluralRulesTest, ACountTakesItsLanguagesForm) {
    const PluralCase& c = GetParam();
    // Comparing names instead of enum values makes a failure show words such as "few" and "many".
    EXPECT_EQ(PluralRules::NameOf(PluralRules::FormOf(c.language, c.count)), PluralRules::NameOf(c.form))
        << c.language << " " << c.count;
}

// The rows sit on the edges of each rule. Russian goes by the last digits: 21 ends in 1 and takes
// "one", 22 takes "few", but 11, 12 and 111 end in a teen and take "many". Arabic goes by the last
// two digits from 3 up: 103 leaves 3 and takes "few", 99 takes "many", while 100 and 102 leave 0
// and 2 and take "other". LLONG_MIN has no positive counterpart in long long, so its size can't be
// had by plain negation; it ends in 8, hence "many".
INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRulesTest,
    ::testing::Values(
        PluralCase{"English", 1, F::One}, PluralCase{"English", 0, F::Other}, PluralCase{"English", 21, F::Other},
        PluralCase{"German", 1, F::One}, PluralCase{"German", 2, F::Other},
        // French and Portuguese say "0 planète": zero is singular; a whole million is a noun.
        PluralCase{"French", 0, F::One}, PluralCase{"French", 1, F::One}, PluralCase{"French", 2, F::Other},
        PluralCase{"French", 1000000, F::Many}, PluralCase{"Portuguese", 0, F::One},
        PluralCase{"Portuguese", 3000000, F::Many}, PluralCase{"Spanish", 0, F::Other},
        PluralCase{"Spanish", 1, F::One}, PluralCase{"Spanish", 1000000, F::Many},
        PluralCase{"Spanish", 1000001, F::Other},
        PluralCase{"Russian", 1, F::One}, PluralCase{"Russian", 21, F::One}, PluralCase{"Russian", 11, F::Many},
        PluralCase{"Russian", 3, F::Few}, PluralCase{"Russian", 22, F::Few}, PluralCase{"Russian", 12, F::Many},
        PluralCase{"Russian", 0, F::Many}, PluralCase{"Russian", 5, F::Many}, PluralCase{"Russian", 111, F::Many},
        PluralCase{"Arabic", 0, F::Zero}, PluralCase{"Arabic", 1, F::One}, PluralCase{"Arabic", 2, F::Two},
        PluralCase{"Arabic", 3, F::Few}, PluralCase{"Arabic", 10, F::Few}, PluralCase{"Arabic", 103, F::Few},
        PluralCase{"Arabic", 11, F::Many}, PluralCase{"Arabic", 99, F::Many}, PluralCase{"Arabic", 100, F::Other},
        PluralCase{"Arabic", 102, F::Other},
        PluralCase{"Chinese(Simplified)", 1, F::Other}, PluralCase{"Chinese", 2, F::Other},
        PluralCase{"Japanese", 1, F::Other}, PluralCase{"Korean", 1, F::Other},
        // The size decides, whatever the sign, even for the lowest count.
        PluralCase{"English", -1, F::One}, PluralCase{"Russian", LLONG_MIN, F::Many},
        PluralCase{"Klingon", 1, F::Other}));

// The forms are joined into one string, so a missing form, an extra one or a changed order fails
// alike. Russian has no "other" because its whole numbers are all covered by the three forms
// listed.
TEST(PluralRulesFormsTest, EachLanguageListsTheFormsItsCountsTake) {
    const std::vector<std::pair<std::string, std::string>> cases{{"English", "one other"},
                                                                 {"French", "one many other"},
                                                                 {"Russian", "one few many"},
                                                                 {"Arabic", "zero one two few many other"},
                                                                 {"Chinese(Traditional)", "other"},
                                                                 {"Klingon", "other"}};
    for (const auto& [language, expected] : cases) {
        std::string forms;
        for (const PluralForm form : PluralRules::FormsOf(language)) {
            // The space goes in before every form but the first, so the result matches the
            // expected text exactly.
            forms += (forms.empty() ? "" : " ") + std::string(PluralRules::NameOf(form));
        }
        EXPECT_EQ(forms, expected) << language;
    }
    // An unknown language still gets "other" from the rules, the same list as Chinese, so only
    // Knows tells a real rule from the fallback.
    EXPECT_TRUE(PluralRules::Knows("Chinese(Simplified)"));
    EXPECT_FALSE(PluralRules::Knows("Klingon"));
}

}  // namespace
