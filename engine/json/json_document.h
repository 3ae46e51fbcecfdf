#pragma once
// A parsed JSON text and read-only views of its values. The views never throw: asking a
// value for the wrong kind gives an empty answer, so callers check kind() first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/json_result.h"

namespace engine {

class JsonNode {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

    explicit JsonNode(const nlohmann::json& value) : value_(&value) {}

    Kind kind() const;
    bool boolValue() const;
    // Empty for a non-integer and for an integer beyond the 64-bit signed range.
    std::optional<std::int64_t> integerValue() const;
    // Integers and floats alike.
    double numberValue() const;
    const std::string& stringValue() const;
    std::size_t size() const;
    JsonNode operator[](std::size_t index) const;
    std::optional<JsonNode> Find(std::string_view name) const;

private:
    const nlohmann::json* value_;
};

class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Replaces the content by the parsed text; after a failure the content is null.
    JsonResult Parse(std::string_view text);
    JsonNode root() const { return JsonNode(*root_); }

private:
    std::unique_ptr<nlohmann::json> root_;
};

}  // namespace engine
