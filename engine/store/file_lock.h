#pragma once
// FileLock: an exclusive lock on a lock file, held while the object lives, so that only one
// process at a time uses a store's directory.
//
// The lock is flock(2)'s: it belongs to the open file, not to the process, so a second Take
// on the same file fails in the same process too, and the kernel drops it when the process
// ends, however it ends. Pitfall: a child made by fork shares the parent's lock.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FileLock {
public:
    // Takes the lock on file, creating the file when missing. Null when another holds it or
    // the file cannot be opened or locked; error then says which.
    static std::unique_ptr<FileLock> Take(const std::filesystem::path& file, std::string& error);
    ~FileLock();  // releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
