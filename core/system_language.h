#pragma once
// The device's interface language, as far as the game needs it. On the desktop it comes from
// the locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, first one set).
#include <string>

class SystemLanguage {
public:
    SystemLanguage() = delete;

    // The locale name in use ("zh_CN.UTF-8"), or "" when none is set.
    static std::string LocaleName();
    // Chinese in its simplified script: mainland China and Singapore, or an explicit Hans script.
    static bool IsChineseSimplified();
};
