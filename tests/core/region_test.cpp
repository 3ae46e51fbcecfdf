/*
 * Checks how the environment decides the language and region. Simplified Chinese is recognised
 * from the locale variables, and the mainland test combines that answer with the time zone's UTC
 * offset. Each test sets its variables through its own EnvGuard before asking, and relies on the
 * answer being worked out from them at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "core/system_language.h"
#include "tests/core/env_guard.h"

namespace {

struct LocaleCase {
    std::string lang;
    bool simplified;
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, RecognisesSimplifiedChinese) {
    EnvGuard env;
    env.SetLocale(GetParam().lang);
    EXPECT_EQ(SystemLanguage::IsChineseSimplified(), GetParam().simplified) << GetParam().lang;
}

// A bare zh counts as simplified, like the CN, SG and Hans forms. TW, HK and Hant are traditional,
// and C or an empty locale names no Chinese at all.
INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
                         ::testing::ValuesIn(std::vector<LocaleCase>{
                             {"zh_CN.UTF-8", true},
                             {"zh_SG", true},
                             {"zh", true},
                             {"zh-Hans", true},
                             {"zh_TW.UTF-8", false},
                             {"zh_HK", false},
                             {"zh_Hant_TW", false},
                             {"en_US.UTF-8", false},
                             {"C", false},
                             {"", false},
                         }));

TEST(SystemLanguagePrecedenceTest, TheFirstEntryOfLanguageWins) {
    EnvGuard env;
    env.SetLocale("en_US.UTF-8");
    // LANGUAGE is a colon-separated priority list that outranks the locale, so the English locale
    // set above does not matter.
    env.Set("LANGUAGE", "zh_CN:en_US");
    EXPECT_TRUE(SystemLanguage::IsChineseSimplified());
    // Only the first entry counts: zh_CN in second place does not make the answer true.
    env.Set("LANGUAGE", "zh_TW:zh_CN");
    EXPECT_FALSE(SystemLanguage::IsChineseSimplified());
}

struct RegionCase {
    std::string timeZone;  // POSIX form: the sign is the reverse of the UTC offset
    std::string lang;
    bool mainland;
};

class ChinaMainlandTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ChinaMainlandTest, NeedsUtcPlusEightAndSimplifiedChinese) {
    EnvGuard env;
    env.Set("TZ", GetParam().timeZone);
    env.SetLocale(GetParam().lang);
    EXPECT_EQ(Constants::IsChinaMainland(), GetParam().mainland) << GetParam().timeZone << " " << GetParam().lang;
}

// CST-8 means UTC+8. XST-8:30 is UTC+8:30 and still passes because its minutes are dropped, while
// XST8 catches a mix-up of the sign. The other rows break one condition at a time.
INSTANTIATE_TEST_SUITE_P(Regions, ChinaMainlandTest,
                         ::testing::ValuesIn(std::vector<RegionCase>{
                             {"CST-8", "zh_CN.UTF-8", true},
                             {"XST-8:30", "zh_CN.UTF-8", true},  // whole hours only
                             {"CST-8", "zh_TW.UTF-8", false},
                             {"CST-8", "en_US.UTF-8", false},
                             {"JST-9", "zh_CN.UTF-8", false},
                             {"UTC0", "zh_CN.UTF-8", false},
                             {"XST8", "zh_CN.UTF-8", false},  // UTC-8
                         }));

}  // namespace
