#pragma once
// A localised text with its "{0}" filled in. Texts come from data files that translators
// edit, so the placeholder is replaced literally: stray braces show as they are, never fail.
#include <string>
#include <string_view>

std::string FormatTerm(std::string_view term, std::string_view value);
