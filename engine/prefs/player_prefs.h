#pragma once
// The game's preferences store. Static because the game's accessor classes read and write it
// directly, with no cache. A value stored under another type reads as the default. Until a
// backend is set, the first use creates an in-memory one. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_backend.h"

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // A null backend drops back to a fresh in-memory store on next use.
    static void SetBackend(std::shared_ptr<PrefsBackend> backend);
    static const std::shared_ptr<PrefsBackend>& Backend();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // True when everything written so far is durable; the progress record calls it so
    // that a purchase is on disk before the next frame.
    static bool Save();
    // Commits what is written so far, safe from a crash but without a disk sync.
    static bool Commit();
    // Called by the frame loop with each frame's time: commits writes that have waited long
    // enough, so any write is on disk within a second.
    static void Advance(double seconds);
    // Why the store cannot be saved just now; empty while it can.
    static std::string CommitError();
    // The stored value as text whatever its type; empty when absent.
    static std::optional<std::string> GetText(std::string_view key);
};

}  // namespace engine
