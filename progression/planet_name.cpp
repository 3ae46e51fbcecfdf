/*
 * Edits UTF-8 names byte by byte, telling the first byte of a character from those that follow, so
 * limits count characters. Fit passes its cleaned text through Type, and both share one limit
 * rule.
 */
#include "progression/planet_name.h"

namespace planet_name {
namespace {

// Following bytes have the form 10xxxxxx: "é" is C3 A9, where only A9 matches, so it counts as
// one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20u || c == 0x7F; }
bool IsBlank(char c) { return c == ' ' || IsControl(c); }

}  // namespace

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// With limit 3, "ab" and typed "cd\be": c fits, d is refused, the backspace removes c, and e gives
// "abe".
void Type(std::string& name, std::string_view typed, size_t limit) {
    size_t count = CharacterCount(name);
    bool taking = true;  // whether the character being read is kept
    for (char c : typed) {
        if (c == '\b') {
            DropLastCharacter(name);
            count = CharacterCount(name);
            continue;
        }
        if (IsControl(c)) continue;
        // Continuation bytes follow the fate of their first byte.
        if (!IsContinuation(c)) taking = count < limit;
        if (!taking) continue;
        if (!IsContinuation(c)) ++count;
        name += c;
    }
}

std::string Fit(std::string_view name, size_t limit) {
    size_t begin = 0;
    size_t end = name.size();
    while (begin < end && IsBlank(name[begin])) ++begin;
    while (end > begin && IsBlank(name[end - 1])) --end;
    std::string printable;
    // Backspaces are dropped here, or Type would let them delete letters.
    for (char c : name.substr(begin, end - begin)) {
        if (!IsControl(c)) printable += c;
    }
    std::string fitted;
    Type(fitted, printable, limit);
    // A cut may leave a blank at the end.
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    return fitted;
}

}  // namespace planet_name
