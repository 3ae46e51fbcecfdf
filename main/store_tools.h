#pragma once
// The command-line tools on a data folder's store and its backups. Each prints what it did
// (or why it refused) in a line or two and returns the exit status.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/backup_store.h"

namespace engine {
class PrefsBackend;
}  // namespace engine

// The slot --new-game keeps the game before it in; automatic backups never write it.
inline constexpr const char* kBeforeNewGame = "before-new-game";

// Where a data folder keeps its store.
std::filesystem::path StorePathIn(const std::filesystem::path& dataDir);

// The newest backup that holds a game (any keys), read without writing to the folder.
std::optional<engine::BackupInfo> NewestGameBackup(const std::filesystem::path& dataDir);
// Why the folder's store holds no game (missing, 0 bytes, no keys), read without writing; empty
// when it holds one or is something the store refuses anyway.
std::string WhatTheStoreLacks(const std::filesystem::path& dataDir);
// How to get the game of that backup back, in one line.
std::string RestoreHint(const engine::BackupInfo& newest);
// --new-game: the store's game (or, when it holds none, the newest backup) is kept as backup
// "before-new-game", then the store is emptied for a fresh start.
int StartNewGame(engine::PrefsBackend& prefs, engine::BackupStore* backups, const std::filesystem::path& dataDir);

int ListBackups(const std::filesystem::path& dataDir);
// These two read the store without taking it from a running game.
int DumpStore(const std::filesystem::path& dataDir);
int ExportStore(const std::filesystem::path& dataDir, const std::filesystem::path& file);
// Both replace the whole store, after a snapshot of it ("before-import", "before-restore").
// A file or backup that fails its checks changes nothing.
int ImportStore(engine::PrefsBackend& prefs, engine::BackupStore& backups, const std::filesystem::path& file);
int RestoreBackup(engine::PrefsBackend& prefs, engine::BackupStore& backups, const std::string& name);
