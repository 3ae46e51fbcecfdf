#include "engine/json/json_record.h"

#include <limits>

namespace engine::json_detail {

JsonResult ReadError::ToResult() const {
    if (path.empty()) return JsonResult::Fail(what);
    // Paths start with the separator of their first step; a leading dot reads better without it.
    const std::string_view where = path.front() == '.' ? std::string_view(path).substr(1) : std::string_view(path);
    return JsonResult::Fail(std::string(where) + ": " + what);
}

bool ReadInteger(JsonNode node, std::int64_t min, std::int64_t max, std::int64_t& value, ReadError& error) {
    if (node.kind() != JsonNode::Kind::Integer) return error.Fail("expected an integer");
    const auto wide = node.integerValue();
    if (!wide || *wide < min || *wide > max) return error.Fail("integer out of range");
    value = *wide;
    return true;
}

bool ReadReal(JsonNode node, double& value, ReadError& error) {
    // Non-finite numbers are written as null, so null reads back as NaN rather than failing.
    if (node.kind() == JsonNode::Kind::Null) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (node.kind() != JsonNode::Kind::Integer && node.kind() != JsonNode::Kind::Float) {
        return error.Fail("expected a number");
    }
    value = node.numberValue();
    return true;
}

}  // namespace engine::json_detail
