/*
 * Parses JSON text into a tree owned by JsonDocument and reads it through JsonNode, a view that
 * holds just a pointer to one value. The accessors look at the stored type first and fall back to
 * an empty answer where it does not fit. The document must outlive its views, and views of nested
 * values must not be kept across a Parse, which replaces the tree.
 */
#include "engine/json/json_document.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

JsonNode::Kind JsonNode::kind() const {
    switch (value_->type()) {
        case nlohmann::json::value_t::boolean: return Kind::Bool;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return Kind::Integer;
        case nlohmann::json::value_t::number_float: return Kind::Float;
        case nlohmann::json::value_t::string: return Kind::String;
        case nlohmann::json::value_t::array: return Kind::Array;
        case nlohmann::json::value_t::object: return Kind::Object;
        default: return Kind::Null;
    }
}

bool JsonNode::boolValue() const {
    const auto* value = value_->get_ptr<const bool*>();
    return value != nullptr && *value;
}

// The library's integer accessors also answer for unsigned values, reading the wrong union
// member, so the stored type is checked first.
std::optional<std::int64_t> JsonNode::integerValue() const {
    switch (value_->type()) {
        case nlohmann::json::value_t::number_integer: return value_->get<std::int64_t>();
        // The parser stores non-negative integers as unsigned, so 5 comes here while -5 takes the
        // case above.
        case nlohmann::json::value_t::number_unsigned: {
            const auto value = value_->get<std::uint64_t>();
            // From 2^63 upwards a value does not fit the signed type, and the cast would turn it
            // negative.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            return static_cast<std::int64_t>(value);
        }
        default: return std::nullopt;
    }
}

double JsonNode::numberValue() const {
    switch (value_->type()) {
        case nlohmann::json::value_t::number_integer: return static_cast<double>(value_->get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: return static_cast<double>(value_->get<std::uint64_t>());
        case nlohmann::json::value_t::number_float: return value_->get<double>();
        default: return 0.0;
    }
}

const std::string& JsonNode::stringValue() const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::string empty;
    const auto* value = value_->get_ptr<const std::string*>();
    return value != nullptr ? *value : empty;
}

// An object also reports 0, since only array elements can be reached by index.
std::size_t JsonNode::size() const { return value_->is_array() ? value_->size() : 0; }

JsonNode JsonNode::operator[](std::size_t index) const {
    // The returned view keeps the address of this null, so it cannot be a local temporary.
    static const nlohmann::json null;
    const auto* array = value_->get_ptr<const nlohmann::json::array_t*>();
    return JsonNode(array != nullptr && index < array->size() ? (*array)[index] : null);
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    const auto* object = value_->get_ptr<const nlohmann::json::object_t*>();
    if (object == nullptr) return std::nullopt;
    const auto found = object->find(name);
    if (found == object->end()) return std::nullopt;
    return JsonNode(found->second);
}

// The root exists from the start as a null value, so root() can be called before Parse.
JsonDocument::JsonDocument() : root_(std::make_unique<nlohmann::json>()) {}
// Defined here because the header only forward-declares the JSON type, and unique_ptr needs it
// complete to delete it.
JsonDocument::~JsonDocument() = default;

JsonResult JsonDocument::Parse(std::string_view text) {
    try {
        *root_ = nlohmann::json::parse(text);
        return JsonResult::Ok();
    } catch (const nlohmann::json::exception& error) {
        *root_ = nullptr;
        return JsonResult::Fail(error.what());
    }
}

}  // namespace engine
