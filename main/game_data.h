#pragma once
// The game's own data (data/ in the source tree): found before anything else starts.
#include <filesystem>
#include <string>

// Empty when `folder` holds what every start reads; else the one line that says where the game
// looked and what is missing.
std::string MissingGameData(const std::filesystem::path& folder);
