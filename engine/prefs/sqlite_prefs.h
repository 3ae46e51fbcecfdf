#pragma once
// Preferences in one SQLite database file. Writes go to the file at once, inside a
// transaction that Save() commits: many writes cost one sync, and a value is safe from a
// crash once Save() has returned true. Reads see writes not yet saved. Closing saves.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/prefs_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs : public PrefsBackend {
public:
    // Creates the file and its folders as needed. On failure returns null and, when error
    // is given, says why; the caller then carries on with another backend.
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& path, std::string* error);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    PrefEntries All() const override;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    explicit SqlitePrefs(Database db) : db_(std::move(db)) {}
    bool Prepare(std::string* error);
    void BeginIfNeeded();
    void RunWrite(sqlite3_stmt* statement, std::string_view what);

    // Declared first so that it is closed after the statements are finalised.
    Database db_;
    Statement get_;
    Statement set_;
    Statement delete_;
    Statement deleteAll_;
    Statement all_;
};

}  // namespace engine
