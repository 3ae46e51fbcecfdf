#pragma once
// Keyed storage behind the preferences store: integers, floats and strings by key.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefEntries = std::vector<std::pair<std::string, PrefValue>>;

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    // Replaces the value and its type.
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // True once every write so far is durable.
    virtual bool Save() = 0;
    // Every entry, sorted by key (byte order).
    virtual PrefEntries All() const = 0;
};

}  // namespace engine
