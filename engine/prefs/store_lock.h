#pragma once
// One game per data folder: exclusive locks on the folder itself and on "orrery.lock" in it,
// held while the object lives (the folder's lock holds even when the file is deleted). The
// kernel drops them when the process dies, so a killed game never leaves a stale one.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class StoreLock {
public:
    static constexpr const char* kFileName = "orrery.lock";

    // Creates the folder if needed. Null when another process holds the lock or it cannot be
    // taken; `error` then says so in one line naming the folder.
    static std::unique_ptr<StoreLock> Acquire(const std::filesystem::path& folder, std::string& error);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    StoreLock(int folderFd, int fileFd) : folderFd_(folderFd), fileFd_(fileFd) {}
    int folderFd_;
    int fileFd_;
};

}  // namespace engine
