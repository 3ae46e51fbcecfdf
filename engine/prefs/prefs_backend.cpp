/*
 * Turns preference values into text. The default GetText sees only what Get returns, so a backend
 * whose Get hides some stored values has to override it to expose them.
 */
#include "engine/prefs/prefs_backend.h"

#include "engine/json/json_writer.h"

namespace engine {

std::optional<std::string> PrefsBackend::GetText(std::string_view key) const {
    const auto value = Get(key);
    if (!value) return std::nullopt;
    return PrefValueText(*value);
}

std::string PrefValueText(const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    std::string out;
    if (const auto* number = std::get_if<int>(&value)) {
        AppendJsonInteger(out, *number);
    } else {
        AppendJsonFloat(out, std::get<float>(value));
    }
    return out;
}

}  // namespace engine
