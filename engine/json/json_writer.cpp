#include "engine/json/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <typename Number>
void AppendShortest(std::string& out, Number value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// JSON has no NaN or infinity.
bool AppendedNull(std::string& out, double value) {
    if (std::isfinite(value)) return false;
    out += "null";
    return true;
}

}  // namespace

void AppendJsonBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendJsonInteger(std::string& out, std::int64_t value) { AppendShortest(out, value); }

void AppendJsonFloat(std::string& out, float value) {
    if (AppendedNull(out, value)) return;
    // JSON readers parse numbers as doubles. For a few floats (7.038531e-26 is one) the
    // shortest text lands, as a double, beyond a rounding midpoint; one or two more digits
    // always read back exactly.
    std::array<char, 32> buffer{};
    char* const end = buffer.data() + buffer.size();
    auto written = std::to_chars(buffer.data(), end, value);
    for (int digits = 8;; ++digits) {
        double parsed = 0.0;
        std::from_chars(buffer.data(), written.ptr, parsed);
        if (static_cast<float>(parsed) == value) break;
        written = std::to_chars(buffer.data(), end, value, std::chars_format::general, digits);
    }
    out.append(buffer.data(), written.ptr);
}

void AppendJsonDouble(std::string& out, double value) {
    if (!AppendedNull(out, value)) AppendShortest(out, value);
}

void AppendJsonString(std::string& out, std::string_view value) {
    // Plain ASCII (keys, numbers kept as text) is written as it stands, as the library would.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += value;
        out += '"';
        return;
    }
    // The library's escaping is reused for its handling of control characters and bad UTF-8.
    out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
