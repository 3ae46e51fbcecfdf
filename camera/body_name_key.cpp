/*
 * Adds the prefix in galaxy 1 alone, where "Earth" becomes "Planet_Earth".
 */
#include "camera/body_name_key.h"

#include <fmt/format.h>

#include "core/game_data.h"

std::string BodyNameKey(std::string_view bodyName) {
    if (GameData::GetCurrentGalaxyIndex() == 1) return fmt::format("Planet_{0}", bodyName);
    return std::string(bodyName);
}
