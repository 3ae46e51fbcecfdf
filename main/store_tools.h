#pragma once
// The command-line tools on a data folder's store and its backups. Each prints what it did
// (or why it refused) in a line or two and returns the exit status.
#include <filesystem>
#include <string>

namespace engine {
class BackupStore;
class PrefsBackend;
}  // namespace engine

// Where a data folder keeps its store.
std::filesystem::path StorePathIn(const std::filesystem::path& dataDir);

int ListBackups(const std::filesystem::path& dataDir);
// These two read the store without taking it from a running game.
int DumpStore(const std::filesystem::path& dataDir);
int ExportStore(const std::filesystem::path& dataDir, const std::filesystem::path& file);
// Both replace the whole store, after a snapshot of it ("before-import", "before-restore").
// A file or backup that fails its checks changes nothing.
int ImportStore(engine::PrefsBackend& prefs, engine::BackupStore& backups, const std::filesystem::path& file);
int RestoreBackup(engine::PrefsBackend& prefs, engine::BackupStore& backups, const std::string& name);
