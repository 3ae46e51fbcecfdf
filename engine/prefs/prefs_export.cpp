/*
 * Converts between preference entries and a versioned JSON text. Writing appends the text piece by
 * piece and tags each value with its type, so an int and a float of equal value stay distinct.
 * Reading parses the text, checks version and shape, and collects the entries in a local list that
 * replaces the caller's only after the last value has passed. ReplacePrefs puts such a list into a
 * backend.
 */
#include "engine/prefs/prefs_export.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/json/json_writer.h"

namespace engine {
namespace {

// Visitor that appends one tagged value to the caller's string. A type added to PrefValue needs an
// overload here and a matching branch in ReadTyped.
struct TypedWriter {
    std::string& out;
    void operator()(int value) const {
        out += "{\"int\":";
        AppendJsonInteger(out, value);
        out += '}';
    }
    void operator()(float value) const {
        out += "{\"float\":";
        AppendJsonFloat(out, value);
        out += '}';
    }
    void operator()(const std::string& value) const {
        out += "{\"string\":";
        AppendJsonString(out, value);
        out += '}';
    }
};

// One {"type": value} object; empty when it is anything else.
std::optional<PrefValue> ReadTyped(const nlohmann::json& typed) {
    if (!typed.is_object() || typed.size() != 1) return std::nullopt;
    const auto member = typed.begin();
    const std::string& type = member.key();
    const nlohmann::json& value = member.value();
    if (type == "int" && value.is_number_integer()) {
        // Signed and unsigned numbers are each compared in their own 64-bit type before narrowing,
        // so 2147483648 is refused and does not wrap to a negative int.
        const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                     : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return PrefValue(static_cast<int>(value.get<std::int64_t>()));
    } else if (type == "float" && value.is_number()) {
        return PrefValue(static_cast<float>(value.get<double>()));
    } else if (type == "float" && value.is_null()) {  // how NaN and infinity are written
        // A null does not say which of them was written, so an infinity comes back as NaN.
        return PrefValue(std::numeric_limits<float>::quiet_NaN());
    } else if (type == "string" && value.is_string()) {
        return PrefValue(value.get<std::string>());
    }
    return std::nullopt;
}

}  // namespace

std::string PrefsToExport(const PrefEntries& entries) {
    std::string out = "{\"orrery_export\":";
    AppendJsonInteger(out, kPrefsExportVersion);
    out += ",\"prefs\":{";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, entries[i].first);
        out += ':';
        std::visit(TypedWriter{out}, entries[i].second);
    }
    out += "}}";
    return out;
}

JsonResult PrefsFromExport(std::string_view text, PrefEntries& entries) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // tests.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return JsonResult::Fail("not JSON");
    if (!root.is_object()) return JsonResult::Fail("not a JSON object");
    const auto version = root.find("orrery_export");
    if (version == root.end() || !version->is_number_integer()) return JsonResult::Fail("not an orrery export");
    if (*version != kPrefsExportVersion) {
        return JsonResult::Fail("export version " + version->dump() + " is not known to this orrery");
    }
    const auto prefs = root.find("prefs");
    if (prefs == root.end() || !prefs->is_object()) return JsonResult::Fail("no \"prefs\" object");
    PrefEntries read;
    for (const auto& [key, typed] : prefs->items()) {
        auto value = ReadTyped(typed);
        if (!value) return JsonResult::Fail("the value of " + key + " is not {\"int\"|\"float\"|\"string\": value}");
        read.emplace_back(key, std::move(*value));
    }
    entries = std::move(read);
    return JsonResult::Ok();
}

// With SqlitePrefs the clear and the sets are only queued, so Save commits them in one transaction
// and a failure leaves the old rows in the file. With MemoryPrefs the result is false although the
// entries were replaced.
bool ReplacePrefs(PrefsBackend& prefs, const PrefEntries& entries) {
    prefs.DeleteAll();
    for (const auto& [key, value] : entries) prefs.Set(key, value);
    return prefs.Save();
}

}  // namespace engine
