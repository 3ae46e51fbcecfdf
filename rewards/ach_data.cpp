/*
 * Keeps achievement records in a vector, in the order they were added, and converts them to and
 * from JSON text. Append goes through the same linear search as Find, so reading a text with a
 * repeated key keeps the first record.
 */
#include "rewards/ach_data.h"

#include <algorithm>

namespace {

struct StoredDictionary {
    std::vector<std::string> keys;
    std::vector<AchData> values;
    ENGINE_RECORD(StoredDictionary, keys, values)
};

}  // namespace

// The pointer leads into the vector, so a later Append or RemoveIf can leave it dangling; use it
// before either.
AchData* AchDictionary::Find(std::string_view key) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& entry) { return entry.first == key; });
    return found == entries_.end() ? nullptr : &found->second;
}

const AchData* AchDictionary::Find(std::string_view key) const { return const_cast<AchDictionary*>(this)->Find(key); }

void AchDictionary::Append(std::string key, AchData record) {
    if (!Contains(key)) entries_.emplace_back(std::move(key), std::move(record));
}

void AchDictionary::RemoveIf(const std::function<bool(const Entry&)>& drop) { std::erase_if(entries_, drop); }

std::string AchDictionary::ToText() const {
    StoredDictionary stored;
    for (const auto& [key, record] : entries_) {
        stored.keys.push_back(key);
        stored.values.push_back(record);
    }
    return engine::ToJson(stored);
}

engine::JsonResult AchDictionary::FromText(std::string_view text, AchDictionary& out) {
    // Cleared first, so that a failed read leaves no older records behind.
    out = AchDictionary();
    StoredDictionary stored;
    if (auto result = engine::FromJson(text, stored); !result) return result;
    // Three keys with two values give two entries; the third key is dropped.
    const size_t count = std::min(stored.keys.size(), stored.values.size());
    for (size_t i = 0; i < count; ++i) out.Append(std::move(stored.keys[i]), std::move(stored.values[i]));
    return engine::JsonResult::Ok();
}

std::string AchDictionary::ProblemWith(std::string_view text) {
    AchDictionary dictionary;
    const auto result = FromText(text, dictionary);
    return result ? "" : result.error();
}
