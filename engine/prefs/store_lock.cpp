/*
 * Holds an exclusive advisory lock on one file in the data folder for as long as the returned
 * object keeps its descriptor open.
 */
#include "engine/prefs/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<StoreLock> StoreLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // An error here isn't reported by itself: the open below then fails too, and its errno gives
    // the message.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot lock the data directory " + folder.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may overwrite errno. EWOULDBLOCK means that another open
        // descriptor holds the lock.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "the data directory " + folder.string() + " is in use by another orrery"
                                   : "cannot lock the data directory " + folder.string() + ": " + std::strerror(why);
        return nullptr;
    }
    return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

StoreLock::~StoreLock() { ::close(fd_); }

}  // namespace engine
