#pragma once
// Preferences that live only as long as the process: tests, and the fallback when the
// database cannot be opened.
#include <map>

#include "engine/prefs/prefs_backend.h"

namespace engine {

class MemoryPrefs : public PrefsBackend {
public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    // Nothing here is ever durable.
    bool Save() override { return false; }
    PrefEntries All() const override { return {values_.begin(), values_.end()}; }

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
