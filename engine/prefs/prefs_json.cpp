/*
 * Writes a backend's entries as one flat JSON object, in the order All returns them. Values carry
 * no type tag, so unlike the export text it does not record which numbers were floats.
 */
#include "engine/prefs/prefs_json.h"

#include "engine/json/json_writer.h"

namespace engine {
namespace {

struct ValueWriter {
    std::string& out;
    void operator()(int value) const { AppendJsonInteger(out, value); }
    void operator()(float value) const { AppendJsonFloat(out, value); }
    void operator()(const std::string& value) const { AppendJsonString(out, value); }
};

}  // namespace

std::string PrefsToJson(const PrefsBackend& prefs) {
    std::string out = "{";
    for (const auto& [key, value] : prefs.All()) {
        // Anything beyond the opening brace means an entry came before.
        if (out.size() > 1) out += ',';
        AppendJsonString(out, key);
        out += ':';
        std::visit(ValueWriter{out}, value);
    }
    out += '}';
    return out;
}

}  // namespace engine
