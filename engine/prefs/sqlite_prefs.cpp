#include "engine/prefs/sqlite_prefs.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// Stored in the type column; fixed here so that the file format never follows the variant.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID;";

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int typeIndex, const PrefValue& value) {
    if (const auto* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, typeIndex, kStoredInt);
        sqlite3_bind_int(statement, typeIndex + 1, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, typeIndex, kStoredFloat);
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
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

void SqlitePrefs::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](std::string_view why) -> std::unique_ptr<SqlitePrefs> {
        if (error != nullptr) *error = fmt::format("cannot open preferences {}: {}", path.string(), why);
        return nullptr;
    };
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return fail(ec.message());

    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) return fail(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
    if (sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(sqlite3_errmsg(db.get()));

    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(std::move(db)));
    std::string why;
    if (!prefs->Prepare(&why)) return fail(why);
    return prefs;
}

bool SqlitePrefs::Prepare(std::string* error) {
    const auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        const bool ok = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) == SQLITE_OK;
        statement.reset(raw);
        if (!ok) *error = sqlite3_errmsg(db_.get());
        return ok;
    };
    return prepare(get_, "SELECT type, value FROM prefs WHERE key = ?1") &&
           prepare(set_,
                   "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
           prepare(delete_, "DELETE FROM prefs WHERE key = ?1") && prepare(deleteAll_, "DELETE FROM prefs") &&
           prepare(all_, "SELECT key, type, value FROM prefs ORDER BY key");
}

SqlitePrefs::~SqlitePrefs() { Save(); }

std::optional<PrefValue> SqlitePrefs::Get(std::string_view key) const {
    ResetOnExit reset{get_.get()};
    BindText(get_.get(), 1, key);
    const int step = sqlite3_step(get_.get());
    if (step == SQLITE_ROW) return ColumnValue(get_.get(), 0);
    if (step != SQLITE_DONE) Log::Warning(fmt::format("prefs: cannot read {}: {}", key, sqlite3_errmsg(db_.get())));
    return std::nullopt;
}

void SqlitePrefs::Set(std::string_view key, PrefValue value) {
    BeginIfNeeded();
    BindText(set_.get(), 1, key);
    BindValue(set_.get(), 2, value);
    RunWrite(set_.get(), key);
}

void SqlitePrefs::Delete(std::string_view key) {
    BeginIfNeeded();
    BindText(delete_.get(), 1, key);
    RunWrite(delete_.get(), key);
}

void SqlitePrefs::DeleteAll() {
    BeginIfNeeded();
    RunWrite(deleteAll_.get(), "all keys");
}

bool SqlitePrefs::Save() {
    if (sqlite3_get_autocommit(db_.get()) != 0) return true;  // nothing pending
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Warning(fmt::format("prefs: cannot save: {}", sqlite3_errmsg(db_.get())));
    return false;
}

PrefEntries SqlitePrefs::All() const {
    ResetOnExit reset{all_.get()};
    PrefEntries entries;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(all_.get())) == SQLITE_ROW) {
        if (auto value = ColumnValue(all_.get(), 1)) entries.emplace_back(ColumnText(all_.get(), 0), std::move(*value));
    }
    if (step != SQLITE_DONE) Log::Warning(fmt::format("prefs: cannot list keys: {}", sqlite3_errmsg(db_.get())));
    return entries;
}

void SqlitePrefs::BeginIfNeeded() {
    if (sqlite3_get_autocommit(db_.get()) == 0) return;
    // Should this fail the write still lands, only committed on its own.
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Warning(fmt::format("prefs: cannot begin a transaction: {}", sqlite3_errmsg(db_.get())));
    }
}

void SqlitePrefs::RunWrite(sqlite3_stmt* statement, std::string_view what) {
    ResetOnExit reset{statement};
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Warning(fmt::format("prefs: cannot write {}: {}", what, sqlite3_errmsg(db_.get())));
    }
}

}  // namespace engine
