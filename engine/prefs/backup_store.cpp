/*
 * Keeps export texts in one SQLite table, a row per slot name. Open sets up the connection, and
 * the table too when writing is allowed; after that each Put, Get or List call prepares its own
 * statement in a Query and finalises it on return, so none is left when the destructor closes the
 * connection. A statement that fails to compile shows up as an error from Step.
 */
#include "engine/prefs/backup_store.h"

#include <sqlite3.h>

#include "engine/prefs/sqlite_file.h"

namespace engine {
namespace {

// A snapshot is taken in one statement; a tool reading beside the game waits that long at most.
constexpr int kBusyMilliseconds = 5000;

// Run on every ReadWrite open, so it has to be harmless on a file that already has the table.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS backups (name TEXT PRIMARY KEY NOT NULL, taken_at TEXT NOT NULL,"
    " keys INTEGER NOT NULL, data TEXT NOT NULL) WITHOUT ROWID;";

// A prepared statement finalised whichever way the caller leaves.
class Query {
public:
    // A failed prepare leaves statement_ null; SQLite then refuses the binds, and Step answers
    // SQLITE_ERROR.
    Query(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive the
        // call. Indexes count from 1.
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return *this;
    }
    Query& Bind(int index, int number) {
        sqlite3_bind_int(statement_, index, number);
        return *this;
    }
    int Step() { return statement_ != nullptr ? sqlite3_step(statement_) : SQLITE_ERROR; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // The byte count keeps text with embedded zeros whole; a NULL column reads as an empty
        // string.
        return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }
    int Int(int column) const { return sqlite3_column_int(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

std::unique_ptr<BackupStore> BackupStore::Open(const std::filesystem::path& file, std::string& error, Mode mode) {
    sqlite3* db = nullptr;
    const bool readWrite = mode == Mode::ReadWrite;
    const int flags = readWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const bool opened = OpenSqliteFile(file, flags, mode == Mode::Peek, &db) == SQLITE_OK &&
                        sqlite3_busy_timeout(db, kBusyMilliseconds) == SQLITE_OK &&
                        (!readWrite || sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK);
    if (!opened) {
        // The message belongs to the handle, so it is copied before the close. SQLite can hand
        // back a handle even when opening failed.
        error = "cannot open the backups " + file.string() + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    return std::unique_ptr<BackupStore>(new BackupStore(db));
}

BackupStore::~BackupStore() { sqlite3_close_v2(db_); }

bool BackupStore::Put(const std::string& name, const std::string& exportText, int keys, std::string& error) {
    Query put(db_,
              "INSERT INTO backups (name, taken_at, keys, data) VALUES (?1, datetime('now'), ?2, ?3)"
              " ON CONFLICT (name) DO UPDATE SET taken_at = excluded.taken_at, keys = excluded.keys,"
              " data = excluded.data");
    // SQLITE_DONE is success here, since an upsert yields no rows.
    if (put.Bind(1, name).Bind(2, keys).Bind(3, exportText).Step() == SQLITE_DONE) return true;
    error = "cannot store the backup " + name + ": " + sqlite3_errmsg(db_);
    return false;
}

std::optional<std::string> BackupStore::Get(const std::string& name) const {
    Query get(db_, "SELECT data FROM backups WHERE name = ?1");
    if (get.Bind(1, name).Step() != SQLITE_ROW) return std::nullopt;
    return get.Text(0);
}

std::vector<BackupInfo> BackupStore::List() const {
    // The fixed-width UTC text sorts in time order; the name settles snapshots taken within the
    // same second.
    Query list(db_, "SELECT name, taken_at, keys FROM backups ORDER BY taken_at DESC, name");
    std::vector<BackupInfo> infos;
    while (list.Step() == SQLITE_ROW) infos.push_back({list.Text(0), list.Text(1), list.Int(2)});
    return infos;
}

}  // namespace engine
