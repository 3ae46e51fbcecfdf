/*
 * Tells whether the player's locale means simplified Chinese: the first non-empty locale variable
 * gives a name, which is lowercased and then tested for language, script and region in that order.
 */
#include "core/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The unsigned char parameter matters, since std::tolower is undefined for negative char
    // values.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

std::string SystemLanguage::LocaleName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, so the search moves on.
        if (!value || !*value) continue;
        // LANGUAGE may list several, by preference ("zh_TW:zh_CN"): the first one is in use.
        const std::string_view text(value);
        return std::string(text.substr(0, text.find(':')));
    }
    return {};
}

bool SystemLanguage::IsChineseSimplified() {
    const std::string locale = Lowered(LocaleName());
    if (locale.rfind("zh", 0) != 0) return false;
    const std::string_view rest = std::string_view(locale).substr(2);
    if (rest.empty() || rest.front() == '.' || rest.front() == '@') return true;  // bare "zh" is the simplified default
    // An explicit script outranks the region: "zh_hant_sg" is refused here although "_sg" alone
    // would be accepted below.
    if (rest.find("hans") != std::string_view::npos) return true;
    if (rest.find("hant") != std::string_view::npos) return false;
    return rest.rfind("_cn", 0) == 0 || rest.rfind("-cn", 0) == 0 || rest.rfind("_sg", 0) == 0 ||
           rest.rfind("-sg", 0) == 0;
}
