#pragma once
// Appends compact JSON scalars to a text. Numbers come out in the shortest form that reads
// back to the same value, so a float 1.0 is written as 1 and 0.1f as 0.1.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

void AppendJsonBool(std::string& out, bool value);
void AppendJsonInteger(std::string& out, std::int64_t value);
// JSON has no NaN or infinity: those are written as null.
void AppendJsonFloat(std::string& out, float value);
void AppendJsonDouble(std::string& out, double value);
// Ill-formed UTF-8 is replaced by U+FFFD so the text always parses again.
void AppendJsonString(std::string& out, std::string_view value);

}  // namespace engine
