/*
 * Ties an flock to an object's lifetime: Take hands out an object only once the lock is held, and
 * closing the descriptor drops it.
 */
#include "engine/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<FileLock> FileLock::Take(const std::filesystem::path& file, std::string& error) {
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int rc;
    // LOCK_NB fails at once instead of waiting for the holder; only a call interrupted by a signal
    // is retried.
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) return std::unique_ptr<FileLock>(new FileLock(fd));
    // Saved first, since close may overwrite errno.
    const int reason = errno;
    close(fd);
    error = reason == EWOULDBLOCK
                ? "the game is already running with " + file.parent_path().string()
                : "cannot lock " + file.string() + ": " + std::strerror(reason);
    return nullptr;
}

FileLock::~FileLock() {
    close(fd_);
}

}  // namespace engine
