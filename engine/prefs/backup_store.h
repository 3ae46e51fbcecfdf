#pragma once
// Snapshots of the whole store in a file of their own (never the live store), one per named
// slot: a new snapshot in a slot replaces the one before it. Each is the store's export text.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

struct BackupInfo {
    std::string name;
    std::string takenAt;  // UTC, "YYYY-MM-DD HH:MM:SS"
    int keys = 0;
};

class BackupStore {
public:
    static constexpr const char* kFileName = "backups.sqlite3";

    // Peek: read-only under the folder's lock, leaving no file beside it (see sqlite_file.h).
    enum class Mode { ReadWrite, ReadOnly, Peek };
    // Creates the file when missing (ReadWrite); null and `error` when it cannot be opened.
    static std::unique_ptr<BackupStore> Open(const std::filesystem::path& file, std::string& error,
                                             Mode mode = Mode::ReadWrite);
    ~BackupStore();
    BackupStore(const BackupStore&) = delete;
    BackupStore& operator=(const BackupStore&) = delete;

    // Stores the export text in the slot; false with `error` when it could not.
    bool Put(const std::string& name, const std::string& exportText, int keys, std::string& error);
    std::optional<std::string> Get(const std::string& name) const;
    std::vector<BackupInfo> List() const;

private:
    explicit BackupStore(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

}  // namespace engine
