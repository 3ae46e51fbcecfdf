#pragma once
// The localisation term of a body's name in the current galaxy: galaxy 1's bodies are
// "Planet_{name}", the other galaxies' object names are their terms.
#include <string>
#include <string_view>

std::string BodyNameKey(std::string_view bodyName);
