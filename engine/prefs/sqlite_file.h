#pragma once
// Opening a database file the two ways the stores do: as given, or for a peek under the data
// folder's lock, which reads a file no one is writing and leaves nothing beside it (no log or
// shared index), so that a store about to be refused is exactly as it was found.
#include <filesystem>

struct sqlite3;

namespace engine {

// sqlite3_open_v2 with `flags`; with `peek`, read-only, and when no log lies beside the file
// (no game was killed while writing it) opened as immutable, which creates no file.
int OpenSqliteFile(const std::filesystem::path& file, int flags, bool peek, sqlite3** db);

}  // namespace engine
