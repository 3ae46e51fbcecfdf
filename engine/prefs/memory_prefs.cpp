/*
 * Holds preferences in an ordered map whose comparator accepts a string_view, so a lookup builds
 * no string and Set makes one only for a new key. Deleting an absent key does nothing.
 */
#include "engine/prefs/memory_prefs.h"

namespace engine {

std::optional<PrefValue> MemoryPrefs::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemoryPrefs::Set(std::string_view key, PrefValue value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void MemoryPrefs::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

}  // namespace engine
