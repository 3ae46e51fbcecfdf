/*
 * Fetches a term's text in the current language and puts the value in place of each "{0}".
 */
#include "app/term_format.h"

#include "app/my_language_helper.h"

std::string FormatTerm(std::string_view term, std::string_view value) {
    std::string text = MyLanguageHelper::GetI2Text(term);
    constexpr std::string_view kPlaceholder = "{0}";
    // The search resumes after the inserted value, so a value containing "{0}" is not expanded
    // again.
    for (size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + value.size())) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}
