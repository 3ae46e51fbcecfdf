/*
 * Forwards each static call to one process-wide backend. Backend() fetches it and first creates a
 * MemoryPrefs when none is set, so the forwarding calls need no null check. The typed getters go
 * through GetAs, which falls back to the default and never converts between types.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/prefs/memory_prefs.h"

namespace engine {
namespace {

// Being local to the function, the pointer is built on first use, so calls during static
// initialisation elsewhere still find it.
std::shared_ptr<PrefsBackend>& ActiveBackend() {
    static std::shared_ptr<PrefsBackend> backend;
    return backend;
}

template <typename T>
T GetAs(std::string_view key, T defaultValue) {
    auto value = PlayerPrefs::Backend()->Get(key);
    // An int 5 read as a float makes get_if return null, so the caller gets the default and not
    // 5.0.
    if (auto* typed = value ? std::get_if<T>(&*value) : nullptr) return std::move(*typed);
    return defaultValue;
}

}  // namespace

void PlayerPrefs::SetBackend(std::shared_ptr<PrefsBackend> backend) { ActiveBackend() = std::move(backend); }

const std::shared_ptr<PrefsBackend>& PlayerPrefs::Backend() {
    auto& backend = ActiveBackend();
    if (!backend) backend = std::make_shared<MemoryPrefs>();
    return backend;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return GetAs(key, defaultValue); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Backend()->Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetAs(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Backend()->Set(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    return GetAs(key, std::move(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Backend()->Set(key, std::string(value)); }

// True for a value of any type, so a getter of another type can still return its default.
bool PlayerPrefs::HasKey(std::string_view key) { return Backend()->Get(key).has_value(); }

void PlayerPrefs::DeleteKey(std::string_view key) { Backend()->Delete(key); }

void PlayerPrefs::DeleteAll() { Backend()->DeleteAll(); }

bool PlayerPrefs::Save() { return Backend()->Save(); }

bool PlayerPrefs::Commit() { return Backend()->Commit(); }

void PlayerPrefs::Advance(double seconds) { Backend()->Advance(seconds); }

std::string PlayerPrefs::CommitError() { return Backend()->CommitError(); }

std::optional<std::string> PlayerPrefs::GetText(std::string_view key) { return Backend()->GetText(key); }

}  // namespace engine
