/*
 * Carries out the command line's work on the player's store: listing, dumping, exporting,
 * importing, restoring and starting anew, plus the checks made before a game opens it. Whatever
 * replaces the store follows one order: check the incoming text, keep the present contents as a
 * named backup, and only then write. A refusal before the write therefore leaves the store as it
 * was. The tools return a process exit status, 0 or 1, with the reason for a failure on stderr.
 */
#include "main/store_tools.h"

#include <cstdio>
#include <optional>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "bodies/satellite_data.h"
#include "core/record_repair.h"
#include "engine/prefs/auto_backups.h"
#include "engine/prefs/backup_store.h"
#include "engine/prefs/prefs_export.h"
#include "engine/prefs/prefs_json.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/prefs/store_lock.h"
#include "rewards/achievement_data.h"

namespace {

// Returns the failing exit status so that callers can report and leave in one statement.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "orrery: %s\n", why.c_str());
    return 1;
}

// Checks the export text as the game will read it; empty when it may replace the store.
std::string ProblemWithExport(const std::string& text, engine::PrefEntries& entries) {
    // Parsing comes first because it fills `entries`, which the later checks read. The first
    // problem found is the one reported, and callers use `entries` only when the result is empty.
    if (const auto read = engine::PrefsFromExport(text, entries); !read) return read.error();
    std::string problem = record_repair::ProblemWithRecords(entries);
    if (problem.empty()) problem = record_repair::ProblemWithText(entries, SatelliteData::PREF_SATELLITE_DATA, SatelliteData::ProblemWith);
    for (const std::string_view slot : AchievementData::AllAchDatas) {
        if (problem.empty()) problem = record_repair::ProblemWithText(entries, slot, AchDictionary::ProblemWith);
    }
    return problem;
}

// The last step shared by import and restore; `entries` must already have passed
// ProblemWithExport. `snapshot` names the backup that receives the old contents.
int Replace(engine::PrefsBackend& prefs, engine::BackupStore& backups, const engine::PrefEntries& entries,
            const std::string& snapshot, const std::string& what) {
    std::string error;
    // Must precede the replacement: once the entries are swapped, the old ones exist only in this
    // backup.
    if (!engine::AutoBackups::Take(backups, prefs, snapshot, error)) return Refuse(error + "; nothing changed");
    if (!engine::ReplacePrefs(prefs, entries)) return Refuse(prefs.CommitError());
    std::printf("%s: %zu keys; the store before it is kept as backup %s\n", what.c_str(), entries.size(),
                snapshot.c_str());
    return 0;
}

}  // namespace

std::filesystem::path StorePathIn(const std::filesystem::path& dataDir) { return dataDir / "prefs.sqlite3"; }

// Gives nothing both when there is no backup file and when it cannot be opened, so a caller can
// only take the result as a hint to offer, not as proof that no backup exists.
std::optional<engine::BackupInfo> NewestGameBackup(const std::filesystem::path& dataDir) {
    const auto file = dataDir / engine::BackupStore::kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string error;
    const auto backups = engine::BackupStore::Open(file, error, engine::BackupStore::Mode::Peek);
    if (!backups) return std::nullopt;
    for (auto& info : backups->List()) {
        // Backups with no keys are passed over, so an empty one taken last does not hide an older
        // game.
        if (info.keys > 0) return std::move(info);  // newest first
    }
    return std::nullopt;
}

// Returns a phrase that callers build a longer message on, or an empty string when nothing is
// found lacking.
std::string WhatTheStoreLacks(const std::filesystem::path& dataDir) {
    const auto path = StorePathIn(dataDir);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return "there is no store " + path.string();
    // The size is tested before the store is opened, so a file of 0 bytes gets its own wording
    // instead of being reported as holding no keys.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0) {
        return "the store " + path.string() + " is empty (0 bytes)";
    }
    std::string error;
    const auto prefs = engine::SqlitePrefs::Open(path, &error, engine::SqlitePrefs::Mode::Peek);
    // A store that fails to open is not called empty here; the caller's own open then gives the
    // reason.
    if (prefs && prefs->All().empty()) return "the store " + path.string() + " holds no keys";
    return {};  // a game, or a file the store's own checks refuse
}

std::string RestoreHint(const engine::BackupInfo& newest) {
    return fmt::format("the newest backup of the game is {} ({} UTC, {} keys): run orrery --restore-backup {} to play on"
                       " from it (with the same --data-dir), or orrery --new-game to start again",
                       newest.name, newest.takenAt, newest.keys, newest.name);
}

// Empties the store after making sure the old game is kept. A store with keys is itself backed up;
// an empty one has its newest game backup copied instead. With neither, there is nothing to keep
// and the new game simply starts.
int StartNewGame(engine::PrefsBackend& prefs, engine::BackupStore* backups, const std::filesystem::path& dataDir) {
    std::string error;
    if (!prefs.All().empty()) {
        // `backups` may be null, since a game can run without them, but a store with keys is not
        // wiped in that case.
        if (!backups) return Refuse("no new game without the backups to keep the old one in; nothing changed");
        // When the newest game backup already bears the kept name, the copy is skipped, as it
        // would only write the backup over itself.
        if (!engine::AutoBackups::Take(*backups, prefs, kBeforeNewGame, error)) return Refuse(error + "; nothing changed");
    } else if (const auto newest = NewestGameBackup(dataDir); newest && backups && newest->name != kBeforeNewGame) {
        // The store had nothing; the game lives on in its newest backup, kept apart from the
        // slots the new game's play will fill.
        const auto text = backups->Get(newest->name);
        // The key count travels with the text, so the copy is listed with the same number as its
        // source.
        if (!text || !backups->Put(kBeforeNewGame, *text, newest->keys, error)) {
            return Refuse((error.empty() ? "cannot read the backup " + newest->name : error) + "; nothing changed");
        }
    }
    // Reached only once the old game is kept or there was none to keep.
    prefs.DeleteAll();
    if (!prefs.Save()) return Refuse(prefs.CommitError());
    std::printf("a new game starts; the one before it is kept as backup %s\n", kBeforeNewGame);
    return 0;
}

int ListBackups(const std::filesystem::path& dataDir) {
    const auto file = dataDir / engine::BackupStore::kFileName;
    if (!std::filesystem::exists(file)) {
        std::printf("no backups in %s\n", dataDir.string().c_str());
        return 0;
    }
    std::string error;
    const auto backups = engine::BackupStore::Open(file, error);
    if (!backups) return Refuse(error);
    for (const auto& info : backups->List()) {
        std::printf("%-20s %s UTC  %d keys\n", info.name.c_str(), info.takenAt.c_str(), info.keys);
    }
    return 0;
}

// With no game running, the store is opened as the game opens it, which first recovers a log a
// killed game left behind; beside a running game it is only read.
std::unique_ptr<engine::SqlitePrefs> OpenForReading(const std::filesystem::path& dataDir, std::string& error) {
    if (!std::filesystem::exists(StorePathIn(dataDir))) {
        error = "there is no store in " + dataDir.string();
        return nullptr;
    }
    // Failing to get the lock is no error here, it only selects read-only mode. It may still leave
    // text in `error`, so callers judge by the returned pointer.
    const auto lock = engine::StoreLock::Acquire(dataDir, error);
    const auto mode = lock ? engine::SqlitePrefs::Mode::ReadWrite : engine::SqlitePrefs::Mode::ReadOnly;
    return engine::SqlitePrefs::Open(StorePathIn(dataDir), &error, mode);
}

int DumpStore(const std::filesystem::path& dataDir) {
    std::string error;
    const auto prefs = OpenForReading(dataDir, error);
    if (!prefs) return Refuse(error);
    std::printf("%s\n", engine::PrefsToJson(*prefs).c_str());
    return 0;
}

int ExportStore(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    std::string error;
    const auto prefs = OpenForReading(dataDir, error);
    if (!prefs) return Refuse(error);
    const engine::PrefEntries entries = prefs->All();
    // Written beside and renamed, so a failed export never leaves half a file.
    const auto partial = std::filesystem::path(file.string() + ".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << engine::PrefsToExport(entries) << '\n';
        // The flush brings a late write error, such as a full disk, to light before the rename
        // puts the new file in place of an earlier export.
        if (!out.flush()) return Refuse("cannot write " + file.string());
    }
    std::error_code ec;
    // The partial file is in the same folder as the target, so the rename stays within one file
    // system; the inner block has closed the stream by now.
    std::filesystem::rename(partial, file, ec);
    if (ec) return Refuse("cannot write " + file.string() + ": " + ec.message());
    std::printf("exported %zu keys to %s\n", entries.size(), file.string().c_str());
    return 0;
}

int ImportStore(engine::PrefsBackend& prefs, engine::BackupStore& backups, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // A directory can open as a stream on some systems, hence its own test. Streaming an empty
    // file inserts no characters, which sets the fail bit, so that too is refused as unreadable.
    if (!in || std::filesystem::is_directory(file) || !(text << in.rdbuf())) return Refuse("cannot read " + file.string());
    engine::PrefEntries entries;
    if (const auto problem = ProblemWithExport(text.str(), entries); !problem.empty()) {
        return Refuse(fmt::format("{} is not imported ({}); nothing changed", file.string(), problem));
    }
    return Replace(prefs, backups, entries, "before-import", "imported " + file.string());
}

// A backup holds the same export text as an exported file, so it passes the same checks as an
// import before it may replace the store.
int RestoreBackup(engine::PrefsBackend& prefs, engine::BackupStore& backups, const std::string& name) {
    const auto text = backups.Get(name);
    if (!text) return Refuse(fmt::format("there is no backup named {} (see --list-backups)", name));
    engine::PrefEntries entries;
    if (const auto problem = ProblemWithExport(*text, entries); !problem.empty()) {
        return Refuse(fmt::format("the backup {} is not restored ({}); nothing changed", name, problem));
    }
    // The name differs from the one an import uses, so the two operations do not overwrite each
    // other's snapshot.
    return Replace(prefs, backups, entries, "before-restore", "restored " + name);
}
