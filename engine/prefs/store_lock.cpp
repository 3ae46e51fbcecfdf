#include "engine/prefs/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// An exclusive lock on `fd`, closing it when the lock is not had; empty, or why not.
std::string LockOrClose(int fd, const std::filesystem::path& folder) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
    const int why = errno;
    ::close(fd);
    return why == EWOULDBLOCK ? "the data directory " + folder.string() + " is in use by another orrery"
                              : "cannot lock the data directory " + folder.string() + ": " + std::strerror(why);
}

std::string CannotOpen(const std::filesystem::path& folder) {
    return "cannot lock the data directory " + folder.string() + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<StoreLock> StoreLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder itself first: it cannot be deleted while it holds the store, so deleting the
    // lock file beside a running game never lets a second one in.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return (error = CannotOpen(folder), nullptr);
    if (error = LockOrClose(folderFd, folder); !error.empty()) return nullptr;
    const int fileFd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fileFd < 0) {
        error = CannotOpen(folder);
        ::close(folderFd);
        return nullptr;
    }
    if (error = LockOrClose(fileFd, folder); !error.empty()) {
        ::close(folderFd);
        return nullptr;
    }
    return std::unique_ptr<StoreLock>(new StoreLock(folderFd, fileFd));
}

StoreLock::~StoreLock() {
    ::close(fileFd_);
    ::close(folderFd_);
}

}  // namespace engine
