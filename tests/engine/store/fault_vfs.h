#pragma once
// FaultInjection: SQLite's own file layer with one fault injected, made SQLite's default
// while the object lives, so a store opened meanwhile meets a full disk or a file it may not
// read without a real one (the tests may run as root, whom permissions do not stop).

namespace engine {

enum class Fault {
    kSharedMemoryFull,  // growing the -shm file fails with ENOSPC
    kDiskFull,          // every write fails with ENOSPC
    kNoPermission,      // opening a database fails with EACCES
    kReadOnly,          // databases open read-only, as a file without write permission does
    kIoError,           // every read fails with EIO
};

// The fault's name, for test names and messages.
const char* FaultName(Fault fault);

class FaultInjection {
public:
    explicit FaultInjection(Fault fault);
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;
};

}  // namespace engine
