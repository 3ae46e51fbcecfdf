#pragma once
// What a store file holds, read the way the next start of the game would read it.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/all_planet_data.h"
#include "engine/prefs/sqlite_prefs.h"

namespace orrery_test {

inline std::string IntegrityCheck(const std::filesystem::path& store) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return answer;
}

inline std::optional<engine::PrefValue> StoredValue(const std::filesystem::path& store, const char* key) {
    // Opened as the game opens it, so a log left by a killed game is recovered first.
    auto prefs = engine::SqlitePrefs::Open(store, nullptr);
    return prefs ? prefs->Get(key) : std::nullopt;
}

template <typename Record>
std::optional<Record> StoredJson(const std::filesystem::path& store, const char* key) {
    const auto value = StoredValue(store, key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    Record record;
    if (!text || !engine::FromJson(*text, record)) return std::nullopt;
    return record;
}

inline std::optional<AllPlanetData> StoredRecord(const std::filesystem::path& store) {
    return StoredJson<AllPlanetData>(store, "ALL_GAME_DATA");
}

}  // namespace orrery_test
