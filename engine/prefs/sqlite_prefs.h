#pragma once
// Preferences in one SQLite database file (WAL mode). Writes land in memory first and are
// committed as one small transaction: by Advance once the oldest of them is half a second
// old, or at once by Save. A timed commit survives the process being killed; Save also
// syncs the log, so it survives a power cut. Every half minute of play the log is
// checkpointed into the file and truncated, so it stays a few hundred kilobytes at most. A
// commit that fails (disk full) leaves the writes pending, checkpoints to give back the log's
// space and is tried again half a second later; reads always see the latest writes. Closing
// saves.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/prefs_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs : public PrefsBackend {
public:
    // Peek: read-only under the folder's lock, leaving no file beside it (see sqlite_file.h).
    enum class Mode { ReadWrite, ReadOnly, Peek };
    // How long a write may wait for its commit.
    static constexpr double kCommitDelay = 0.5;
    // Play time between checkpoints of the log.
    static constexpr double kCheckpointEvery = 30.0;

    // Creates a missing file and its folders (ReadWrite only). A file that exists must be a
    // sound store: anything else (no database, damaged, another schema, read-only, a folder)
    // fails without writing to it. On failure returns null and, when error is given, says
    // why, naming the file.
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& path, std::string* error,
                                             Mode mode = Mode::ReadWrite);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<PrefValue> Get(std::string_view key) const override;
    std::optional<std::string> GetText(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    void Advance(double seconds) override;
    std::string CommitError() const override { return commitError_; }
    std::string UnsavedChanges() const override;
    PrefEntries All() const override;

    // Commits the pending writes without syncing; false (and CommitError) when it failed.
    bool Commit() override;
    bool HasPendingWrites() const { return clearAll_ || !pending_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    // Runs after every commit and save that reached the file: where the file is only a copy
    // (the browser's, kept in IndexedDB), it is the moment to copy it out.
    void SetOnCommitted(std::function<void()> hook) { onCommitted_ = std::move(hook); }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    SqlitePrefs(Database db, std::filesystem::path path) : db_(std::move(db)), path_(std::move(path)) {}
    bool Prepare(std::string* error);
    bool Stored(std::string_view key, sqlite3_stmt*& row) const;
    bool WritePending();
    bool Run(sqlite3_stmt* statement);
    bool Exec(const char* sql);
    bool Checkpoint();

    // Declared first so that it is closed after the statements are finalised.
    Database db_;
    std::filesystem::path path_;
    Statement get_;
    Statement set_;
    Statement delete_;
    Statement deleteAll_;
    Statement all_;
    // Writes not yet committed: a value, or none for a deleted key. clearAll_ stands for a
    // DeleteAll before them.
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
    bool clearAll_ = false;
    double pendingAge_ = 0.0;
    double sinceCheckpoint_ = 0.0;
    std::chrono::steady_clock::time_point lastCommit_ = std::chrono::steady_clock::now();
    std::string commitError_;
    std::function<void()> onCommitted_;
};

}  // namespace engine
