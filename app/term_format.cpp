/*
 * Looks a term's text up through MyLanguageHelper and writes the value over every "{0}" in it.
 */
#include "app/term_format.h"

#include "app/my_language_helper.h"

namespace {

std::string FillPlaceholder(std::string text, std::string_view value) {
    constexpr std::string_view kPlaceholder = "{0}";
    // The search resumes past the inserted value, so a value that itself contains "{0}" is not
    // filled again and the loop ends.
    for (size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + value.size())) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

}  // namespace

std::string FormatTerm(std::string_view term, std::string_view value) {
    return FillPlaceholder(MyLanguageHelper::GetI2Text(term), value);
}

std::string FormatCount(std::string_view term, long long count) {
    return FillPlaceholder(MyLanguageHelper::GetI2Text(term, count), std::to_string(count));
}
