#pragma once
// A localised text with its "{0}" filled in. Texts come from data files that translators
// edit, so the placeholder is replaced literally: stray braces show as they are, never fail.
#include <string>
#include <string_view>

std::string FormatTerm(std::string_view term, std::string_view value);
// A text about a number of things: the form the count takes in the current language ("1 more
// planet", "2 more planets"), with the count in its "{0}".
std::string FormatCount(std::string_view term, long long count);
