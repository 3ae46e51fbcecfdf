#pragma once
// Plain records saved as compact JSON. A record names its fields once, in order:
//   struct PlanetData { int index = 0; std::string Name; ENGINE_RECORD(PlanetData, index, Name) };
// ToJson writes one object with the fields in that order and no whitespace. FromJson keeps
// the value of every field the text lacks, ignores fields it does not know, and on any error
// leaves the record as it was. Fields may be bool, signed integers, float, double,
// std::string, records, and std::vector of any of these.
#include <algorithm>
#include <array>
#include <concepts>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/json_document.h"
#include "engine/json/json_result.h"
#include "engine/json/json_writer.h"

// The field list is stringified for the names and tied for the values, so the two can never
// disagree. EngineRecordSelf stops a derived struct from passing for its base's record.
#define ENGINE_RECORD(Type, ...)                                        \
    using EngineRecordSelf = Type;                                      \
    static constexpr std::string_view EngineRecordNames = #__VA_ARGS__; \
    auto EngineRecordFields() { return std::tie(__VA_ARGS__); }         \
    auto EngineRecordFields() const { return std::tie(__VA_ARGS__); }

namespace engine {

template <typename T>
concept JsonRecord = requires(T& record) {
    typename T::EngineRecordSelf;
    requires std::same_as<typename T::EngineRecordSelf, T>;
    record.EngineRecordFields();
};

namespace json_detail {

// Where and why a read failed; the path is built from the failing value outwards.
struct ReadError {
    std::string path;
    std::string what;

    bool Fail(std::string reason) {
        what = std::move(reason);
        return false;
    }
    bool Within(std::string_view step) {
        path.insert(0, step);
        return false;
    }
    JsonResult ToResult() const;
};

bool ReadInteger(JsonNode node, std::int64_t min, std::int64_t max, std::int64_t& value, ReadError& error);
bool ReadReal(JsonNode node, double& value, ReadError& error);

template <std::size_t Count>
consteval std::array<std::string_view, Count> SplitNames(std::string_view list) {
    constexpr std::string_view blanks = " \t\r\n";
    std::array<std::string_view, Count> names{};
    for (auto& name : names) {
        const auto comma = list.find(',');
        name = list.substr(0, comma);
        name.remove_prefix(std::min(name.find_first_not_of(blanks), name.size()));
        name.remove_suffix(name.size() - (name.find_last_not_of(blanks) + 1));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return names;
}

template <JsonRecord T>
inline constexpr auto kFieldNames =
    SplitNames<std::tuple_size_v<decltype(std::declval<T&>().EngineRecordFields())>>(T::EngineRecordNames);

template <typename T>
struct Codec;  // a field of a type without a codec does not compile

template <>
struct Codec<bool> {
    static void Write(std::string& out, bool value) { AppendJsonBool(out, value); }
    static bool Read(JsonNode node, bool& value, ReadError& error) {
        if (node.kind() != JsonNode::Kind::Bool) return error.Fail("expected true or false");
        value = node.boolValue();
        return true;
    }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Write(std::string& out, T value) { AppendJsonInteger(out, value); }
    static bool Read(JsonNode node, T& value, ReadError& error) {
        std::int64_t wide = 0;
        if (!ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), wide, error)) {
            return false;
        }
        value = static_cast<T>(wide);
        return true;
    }
};

template <typename T>
    requires std::same_as<T, float> || std::same_as<T, double>
struct Codec<T> {
    static void Write(std::string& out, T value) {
        if constexpr (std::same_as<T, float>) {
            AppendJsonFloat(out, value);
        } else {
            AppendJsonDouble(out, value);
        }
    }
    static bool Read(JsonNode node, T& value, ReadError& error) {
        double wide = 0.0;
        if (!ReadReal(node, wide, error)) return false;
        // Only a number too large for T rounds to infinity (null reads as NaN).
        if (std::isinf(static_cast<T>(wide))) return error.Fail("number out of range");
        value = static_cast<T>(wide);
        return true;
    }
};

template <>
struct Codec<std::string> {
    static void Write(std::string& out, const std::string& value) { AppendJsonString(out, value); }
    static bool Read(JsonNode node, std::string& value, ReadError& error) {
        if (node.kind() != JsonNode::Kind::String) return error.Fail("expected a string");
        value = node.stringValue();
        return true;
    }
};

template <typename T>
struct Codec<std::vector<T>> {
    static void Write(std::string& out, const std::vector<T>& list) {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ',';
            Codec<T>::Write(out, list[i]);
        }
        out += ']';
    }
    static bool Read(JsonNode node, std::vector<T>& list, ReadError& error) {
        if (node.kind() != JsonNode::Kind::Array) return error.Fail("expected an array");
        std::vector<T> items;
        items.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            T item{};
            if (!Codec<T>::Read(node[i], item, error)) return error.Within("[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        list = std::move(items);
        return true;
    }
};

template <JsonRecord T>
struct Codec<T> {
    static void Write(std::string& out, const T& record) {
        out += '{';
        std::size_t i = 0;
        std::apply([&](const auto&... field) { (WriteMember(out, i++, field), ...); }, record.EngineRecordFields());
        out += '}';
    }
    static bool Read(JsonNode node, T& record, ReadError& error) {
        if (node.kind() != JsonNode::Kind::Object) return error.Fail("expected an object");
        std::size_t i = 0;
        return std::apply([&](auto&... field) { return (ReadMember(node, i++, field, error) && ...); },
                          record.EngineRecordFields());
    }

private:
    template <typename Field>
    static void WriteMember(std::string& out, std::size_t index, const Field& field) {
        if (index > 0) out += ',';
        out += '"';
        out += kFieldNames<T>[index];
        out += "\":";
        Codec<Field>::Write(out, field);
    }
    template <typename Field>
    static bool ReadMember(JsonNode node, std::size_t index, Field& field, ReadError& error) {
        const std::string_view name = kFieldNames<T>[index];
        const auto member = node.Find(name);
        if (!member || Codec<Field>::Read(*member, field, error)) return true;
        return error.Within("." + std::string(name));
    }
};

}  // namespace json_detail

template <JsonRecord T>
std::string ToJson(const T& record) {
    std::string out;
    json_detail::Codec<T>::Write(out, record);
    return out;
}

template <JsonRecord T>
JsonResult FromJson(std::string_view text, T& out) {
    JsonDocument document;
    if (auto parsed = document.Parse(text); !parsed) return parsed;
    // Read into a copy so a failure half-way leaves the caller's record untouched.
    T record = out;
    json_detail::ReadError error;
    if (!json_detail::Codec<T>::Read(document.root(), record, error)) return error.ToResult();
    out = std::move(record);
    return JsonResult::Ok();
}

}  // namespace engine
