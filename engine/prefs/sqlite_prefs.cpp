/*
 * Layers a map of uncommitted writes over a SQLite table. Set, Delete and DeleteAll touch only
 * memory; Get, GetText and All consult that memory first and the table after it. Commit moves
 * everything pending into the table in one transaction and forgets it only once that succeeded,
 * while Advance and Save decide when this happens. Open checks an existing file before changing
 * it, then prepares the statements that the object reuses for its whole life.
 */
#include "engine/prefs/sqlite_prefs.h"

#include <sqlite3.h>

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_file.h"

namespace engine {
namespace {

// Stored in the type column; fixed here so that the file format never follows the variant.
constexpr int kReaderBusyMilliseconds = 5000;
// How many pending keys a message about unsaved changes names.
constexpr size_t kKeysNamed = 5;

// These numbers are in players' files: renumbering them would make stored rows read under another
// type.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

// NORMAL in WAL mode: a commit is safe from the process dying and costs no sync; Save
// raises it to FULL for its own commit.
// The log is checkpointed by the store's own cadence (Advance), not by SQLite's page count,
// which let it grow to 4 MB; a log kept after a checkpoint that could not truncate it is cut
// back to this size.
constexpr const char* kSchema =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=0;"
    "PRAGMA journal_size_limit=262144;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID;";

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Fills two neighbouring parameters, the type and then the value: with typeIndex 2 these are ?2
// and ?3 of the upsert.
void BindValue(sqlite3_stmt* statement, int typeIndex, const PrefValue& value) {
    if (const auto* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, typeIndex, kStoredInt);
        sqlite3_bind_int(statement, typeIndex + 1, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, typeIndex, kStoredFloat);
        // Widening a float to double is exact, so the cast back in ColumnValue returns the same
        // float.
        sqlite3_bind_double(statement, typeIndex + 1, *real);
    } else {
        sqlite3_bind_int(statement, typeIndex, kStoredString);
        BindText(statement, typeIndex + 1, std::get<std::string>(value));
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// A row whose type column is unknown (written by a later version) reads as absent.
std::optional<PrefValue> ColumnValue(sqlite3_stmt* statement, int typeColumn) {
    switch (sqlite3_column_int(statement, typeColumn)) {
        case kStoredInt: return PrefValue(sqlite3_column_int(statement, typeColumn + 1));
        case kStoredFloat: return PrefValue(static_cast<float>(sqlite3_column_double(statement, typeColumn + 1)));
        case kStoredString: return PrefValue(ColumnText(statement, typeColumn + 1));
        default: return std::nullopt;
    }
}

// Clears a statement after use whichever way the function leaves.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // A SELECT left on its row would keep its read transaction open and hold back the
        // checkpoint. Reset keeps the bindings, so the copied texts are released separately.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// The first column of the first row of a query, or why it failed.
bool QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        out = sqlite3_errmsg(db);
        return false;
    }
    const int step = sqlite3_step(raw);
    const bool ok = step == SQLITE_ROW || step == SQLITE_DONE;
    // A query without rows succeeds with empty text. The error message is copied before the
    // finalise below can change it.
    out = step == SQLITE_ROW ? ColumnText(raw, 0) : ok ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(raw);
    return ok;
}

// The statements the store runs, compiled against an existing table before anything is written,
// so a table the game could not use is refused while the file is still as it was.
constexpr std::array<const char*, 5> kStatements{
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, type, value FROM prefs ORDER BY key",
};
// Positions in kStatements; both lists must keep the same order.
enum StatementIndex : size_t { kGet, kSet, kDelete, kDeleteAll, kAll };

// Only compiles the statement and never steps it, so even the DELETE leaves the data alone.
bool Compiles(sqlite3* db, const char* sql, std::string& why) {
    sqlite3_stmt* raw = nullptr;
    const bool ok = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) == SQLITE_OK;
    if (!ok) why = sqlite3_errmsg(db);
    sqlite3_finalize(raw);
    return ok;
}

// Reads the whole file's structure before anything is written to it.
std::string ProblemWithStore(sqlite3* db) {
    // An empty return means the store is usable. Each step relies on the ones before it, from a
    // readable file to the right table, columns and key.
    std::string answer;
    // A file that is no database fails here, with SQLite's own message as the answer.
    if (!QueryText(db, "PRAGMA quick_check", answer)) return answer;
    if (answer != "ok") return "the database is damaged (" + answer + ")";
    if (!QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE name <> 'prefs'", answer)) return answer;
    std::string prefs;
    // Without a prefs entry group_concat gives NULL, which arrives as empty text. A new file thus
    // yields "0" and "" and passes below; a file with three other tables yields "3" and "" and is
    // refused.
    if (!QueryText(db, "SELECT group_concat(type) FROM sqlite_schema WHERE name = 'prefs'", prefs)) return prefs;
    if (answer != "0" && prefs.empty()) return "it is a database of something else (no prefs table)";
    if (prefs.empty()) return {};
    if (prefs != "table") return "its prefs is not a table (" + prefs + ")";
    if (!QueryText(db, "SELECT group_concat(name) FROM pragma_table_info('prefs')", answer)) return answer;
    if (answer != "key,type,value") return "its prefs table has other columns (" + answer + ")";
    // A key over two columns would give "key,type" and be refused: the upsert's ON CONFLICT (key)
    // needs key to be unique by itself.
    if (!QueryText(db, "SELECT group_concat(name) FROM pragma_table_info('prefs') WHERE pk > 0", answer)) return answer;
    if (answer != "key") return "its prefs table is not keyed by key";
    for (const char* sql : kStatements) {
        if (std::string why; !Compiles(db, sql, why)) return "its prefs table cannot be used (" + why + ")";
    }
    return {};
}

}  // namespace

void SqlitePrefs::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::filesystem::path& path, std::string* error, Mode mode) {
    auto fail = [&](std::string_view why) -> std::unique_ptr<SqlitePrefs> {
        if (error != nullptr) *error = fmt::format("cannot open the store {}: {}", path.string(), why);
        return nullptr;
    };
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const bool exists = std::filesystem::exists(status);
    if (std::filesystem::is_directory(status)) return fail("it is a folder");
    if (!exists && mode != Mode::ReadWrite) return fail("there is no such file");
    // SQLite creates a missing file but not the folders above it.
    if (!exists && path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return fail(ec.message());

    // CREATE is asked for only when the file was missing, so one that vanishes after the check
    // gives an error and not a new, empty store.
    const int flags = mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE)
                                              : SQLITE_OPEN_READONLY;
    sqlite3* raw = nullptr;
    const int opened = OpenSqliteFile(path, flags, mode == Mode::Peek, &raw);
    // Takes ownership before the result is checked, because a failed open can still return a
    // handle that must be closed.
    Database db(raw);
    if (opened != SQLITE_OK) return fail(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
    // SQLite may quietly open a write-protected file read-only; caught here, it fails the open and
    // not the first commit.
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(db.get(), "main") == 1) return fail("the file is read-only");
    // A reader beside a running game waits out its commit instead of failing.
    if (mode != Mode::ReadWrite) sqlite3_busy_timeout(db.get(), kReaderBusyMilliseconds);
    // Must come before the journal mode is set, which already writes to the file.
    if (const std::string problem = ProblemWithStore(db.get()); !problem.empty()) return fail(problem);
    if (mode == Mode::ReadWrite) {
        std::string journal;
        if (!QueryText(db.get(), "PRAGMA journal_mode=WAL", journal)) return fail(journal);
        if (journal != "wal") return fail("it cannot keep a write-ahead log (journal mode " + journal + ")");
        if (sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(sqlite3_errmsg(db.get()));
    }

    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(std::move(db), path));
    std::string why;
    if (!prefs->Prepare(&why)) return fail(why);
    return prefs;
}

// Compiles the five statements once, stopping at the first failure. The persistent flag tells
// SQLite that they will be kept for long.
bool SqlitePrefs::Prepare(std::string* error) {
    const auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        const bool ok = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) == SQLITE_OK;
        statement.reset(raw);
        if (!ok) *error = sqlite3_errmsg(db_.get());
        return ok;
    };
    return prepare(get_, kStatements[kGet]) && prepare(set_, kStatements[kSet]) &&
           prepare(delete_, kStatements[kDelete]) && prepare(deleteAll_, kStatements[kDeleteAll]) &&
           prepare(all_, kStatements[kAll]);
}

SqlitePrefs::~SqlitePrefs() {
    // A read-only connection has nothing it could save, so only a writable one does.
    if (sqlite3_db_readonly(db_.get(), "main") == 0 && !Save()) Log::Error(commitError_);
}

// Leaves get_ standing on the found row, so the caller must hold a ResetOnExit on it before
// calling. A failed read is logged and then counts as absent.
bool SqlitePrefs::Stored(std::string_view key, sqlite3_stmt*& row) const {
    row = get_.get();
    BindText(row, 1, key);
    const int step = sqlite3_step(row);
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        Log::Warning(fmt::format("prefs: cannot read {}: {}", key, sqlite3_errmsg(db_.get())));
    }
    return step == SQLITE_ROW;
}

std::optional<PrefValue> SqlitePrefs::Get(std::string_view key) const {
    // A pending deletion holds no value, so it is returned as absent even though the file may
    // still have the row.
    if (const auto found = pending_.find(key); found != pending_.end()) return found->second;
    // After DeleteAll the table's rows are void, though they stay there until the next commit.
    if (clearAll_) return std::nullopt;
    ResetOnExit reset{get_.get()};
    sqlite3_stmt* row = nullptr;
    return Stored(key, row) ? ColumnValue(row, 0) : std::nullopt;
}

std::optional<std::string> SqlitePrefs::GetText(std::string_view key) const {
    // Pending values have one of the three known types; only a row in the file can need the raw
    // text below.
    if (pending_.contains(key) || clearAll_) return PrefsBackend::GetText(key);
    ResetOnExit reset{get_.get()};
    sqlite3_stmt* row = nullptr;
    if (!Stored(key, row)) return std::nullopt;
    if (auto value = ColumnValue(row, 0)) return PrefValueText(*value);
    return ColumnText(row, 1);
}

// Later writes to a key replace the pending one, so ten calls within one delay cost one upsert.
// pendingAge_ is left alone, so steady writing cannot put off the commit.
void SqlitePrefs::Set(std::string_view key, PrefValue value) {
    if (const auto found = pending_.find(key); found != pending_.end()) {
        found->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
}

void SqlitePrefs::Delete(std::string_view key) {
    if (const auto found = pending_.find(key); found != pending_.end()) {
        // The entry stays as a mark of deletion; erasing it would bring the older value in the
        // file back into view.
        found->second.reset();
    } else {
        pending_.emplace(std::string(key), std::nullopt);
    }
}

void SqlitePrefs::DeleteAll() {
    // Writes made before the reset no longer matter; those made after it collect in pending_ again
    // and are applied on top.
    pending_.clear();
    clearAll_ = true;
}

bool SqlitePrefs::Exec(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SqlitePrefs::Run(sqlite3_stmt* statement) {
    ResetOnExit reset{statement};
    return sqlite3_step(statement) == SQLITE_DONE;
}

// Needs an open transaction: it stops at the first failure and leaves undoing the earlier rows to
// Commit.
bool SqlitePrefs::WritePending() {
    // Has to run before the loop, or it would wipe the values just written.
    if (clearAll_ && !Run(deleteAll_.get())) return false;
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = value ? set_.get() : delete_.get();
        BindText(statement, 1, key);
        if (value) BindValue(statement, 2, *value);
        if (!Run(statement)) return false;
    }
    return true;
}

bool SqlitePrefs::Commit() {
    if (!HasPendingWrites()) return true;
    // IMMEDIATE takes the write lock at the start, so a lock held by another connection is met
    // before any row is written.
    const bool committed = Exec("BEGIN IMMEDIATE") && WritePending() && Exec("COMMIT");
    if (!committed) {
        // Read before the rollback, which would replace the message.
        const std::string why = fmt::format("cannot save {}: {}", path_.string(), sqlite3_errmsg(db_.get()));
        // Some errors, a full disk among them, can make SQLite roll back by itself, and a failed
        // BEGIN opened nothing; autocommit is off only while a transaction is still open.
        if (sqlite3_get_autocommit(db_.get()) == 0) Exec("ROLLBACK");
        // Retries come every half second, so a failure that repeats word for word is logged once.
        if (why != commitError_) Log::Warning("prefs: " + why + "; the game keeps it in memory and tries again");
        commitError_ = why;
        // The log gives back its space once checkpointed, which may be what the next try needs.
        Checkpoint();
        return false;
    }
    if (!commitError_.empty()) Log::Info("prefs: saved again");
    commitError_.clear();
    pending_.clear();
    clearAll_ = false;
    pendingAge_ = 0.0;
    lastCommit_ = std::chrono::steady_clock::now();
    // Called last, when nothing is pending any more, so the hook sees the store in its committed
    // state.
    if (onCommitted_) onCommitted_();
    return true;
}

bool SqlitePrefs::Checkpoint() {
    // Zeroed whatever the result, so a failing checkpoint is not tried again every frame.
    sinceCheckpoint_ = 0.0;
    return Exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string SqlitePrefs::UnsavedChanges() const {
    if (!HasPendingWrites()) return {};
    // Whole seconds rounded down, plus one: 0.4 s reads as 1 and 2.7 s as 3. Before the first
    // commit the time runs from the creation of the object.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - lastCommit_).count() + 1;
    std::string keys;
    size_t named = 0;
    for (const auto& entry : pending_) {
        // With seven keys the sixth pass finds named at 5, adds the dots and stops; exactly five
        // keys get no dots.
        if (named++ == kKeysNamed) {
            keys += ", ...";
            break;
        }
        keys += (keys.empty() ? "" : ", ") + entry.first;
    }
    // A reset followed by a write to SPEED reads "a reset of the store and SPEED"; a reset alone
    // names no keys.
    const std::string what = clearAll_ ? "a reset of the store" + (keys.empty() ? "" : " and " + keys) : keys;
    return fmt::format("the changes of the last {} s are not saved ({}); everything before them is", seconds, what);
}

bool SqlitePrefs::Save() {
    // A FULL commit syncs the log with every timed commit before it; with nothing pending,
    // a checkpoint does the same for those.
    Exec("PRAGMA synchronous=FULL");
    // Noted beforehand because Commit empties the pending writes, and the hook below must run once
    // per save, not twice.
    const bool pending = HasPendingWrites();
    const bool saved = pending ? Commit() : Checkpoint();
    Exec("PRAGMA synchronous=NORMAL");
    if (saved && !pending && onCommitted_) onCommitted_();  // a commit has called it already
    return saved;
}

void SqlitePrefs::Advance(double seconds) {
    sinceCheckpoint_ += seconds;
    if (HasPendingWrites()) {
        pendingAge_ += seconds;
        // With frames of 0.2 s a write waits through 0.2 and 0.4 and is committed at 0.6.
        if (pendingAge_ >= kCommitDelay && !Commit()) pendingAge_ = 0.0;  // the next try comes one delay later
    }
    // Skipped while commits fail, since each failed commit has already run a checkpoint of its
    // own.
    if (sinceCheckpoint_ >= kCheckpointEvery && commitError_.empty()) Checkpoint();
}

PrefEntries SqlitePrefs::All() const {
    // Starts from the file's rows and lays the pending writes over them: A=1 and B=2 in the file,
    // with B deleted and C=3 pending, give A=1 and C=3. The map keeps the result in key order.
    std::map<std::string, PrefValue, std::less<>> merged;
    if (!clearAll_) {
        ResetOnExit reset{all_.get()};
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(all_.get())) == SQLITE_ROW) {
            // Rows of an unknown type are left out, just as Get reports them absent.
            if (auto value = ColumnValue(all_.get(), 1)) merged.emplace(ColumnText(all_.get(), 0), std::move(*value));
        }
        // A read that breaks off still returns the rows gathered so far, along with the pending
        // writes.
        if (step != SQLITE_DONE) Log::Warning(fmt::format("prefs: cannot list keys: {}", sqlite3_errmsg(db_.get())));
    }
    for (const auto& [key, value] : pending_) {
        if (value) {
            merged.insert_or_assign(key, *value);
        } else {
            merged.erase(key);
        }
    }
    return {merged.begin(), merged.end()};
}

}  // namespace engine
