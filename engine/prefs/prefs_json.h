#pragma once
#include <string>

#include "engine/prefs/prefs_backend.h"

namespace engine {

// Every entry as one compact JSON object sorted by key: numbers for ints and floats,
// strings for strings.
std::string PrefsToJson(const PrefsBackend& prefs);

}  // namespace engine
