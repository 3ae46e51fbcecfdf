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
    // The stored value as text whatever its type, also a type this build does not know;
    // empty when the key is absent. For keeping a value that is about to be replaced.
    virtual std::optional<std::string> GetText(std::string_view key) const;
    // Replaces the value and its type.
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // True once every write so far is durable, on disk even through a power cut.
    virtual bool Save() = 0;
    // Commits what is pending now, safe from a killed process but not synced to the disk (cheap
    // enough to call every second); a backend with nothing to commit answers true.
    virtual bool Commit() { return true; }
    // Lets the backend group writes: called every frame with the time it took.
    virtual void Advance(double /*seconds*/) {}
    // Why the last commit failed; empty while commits succeed.
    virtual std::string CommitError() const { return {}; }
    // What is not yet on disk, in a line for the player; empty when everything is.
    virtual std::string UnsavedChanges() const { return {}; }
    // Every entry, sorted by key (byte order).
    virtual PrefEntries All() const = 0;
};

// A value as text: integers and floats as JSON writes them, strings as they are.
std::string PrefValueText(const PrefValue& value);

}  // namespace engine
