#pragma once
// The planet's name as typed: UTF-8 text counted in characters, never cut inside one.
#include <cstddef>
#include <string>
#include <string_view>

namespace planet_name {

// Characters (code points) of UTF-8 text.
size_t CharacterCount(std::string_view text);
// The text without its last character.
void DropLastCharacter(std::string& text);
// Typed text added to `name`: control characters left out, a backspace ('\b') takes the last
// character away, and nothing beyond `limit` characters is taken.
void Type(std::string& name, std::string_view typed, size_t limit);
// A name to keep: blanks and control characters trimmed, cut to `limit` characters.
std::string Fit(std::string_view name, size_t limit);

}  // namespace planet_name
