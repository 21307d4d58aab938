/*
 * Wraps SQLite's default VFS in one that fails chosen calls and forwards the others. The
 * FaultInjection constructor registers the wrapper as the default; Open then opens the real file
 * behind a FaultFile and installs kMethods, so later I/O on that file passes through the functions
 * here. They look up the fault in the single State() and report a failure as an SQLite result code
 * plus an errno kept for GetLastError.
 */
#include "tests/engine/store/fault_vfs.h"

#include <sqlite3.h>

#include <cassert>
#include <cerrno>
#include <optional>

namespace engine {
namespace {

// The one fault in force, the layer it wraps and the errno it last reported.
struct FaultState {
    // Empty while no FaultInjection lives; Is() is then false for every fault.
    std::optional<Fault> fault;
    sqlite3_vfs* real = nullptr;
    // SQLite keeps the address of this struct while it is registered, so it must not move.
    sqlite3_vfs vfs{};
    int lastErrno = 0;
};

FaultState& State() {
    static FaultState state;
    return state;
}

bool Is(Fault fault) {
    return State().fault == fault;
}

int Failed(int rc, int error) {
    State().lastErrno = error;
    return rc;
}

// A file of the fault layer: the real layer's file follows it in the same allocation.
struct FaultFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which AsFault casts to
    // the whole FaultFile.
    sqlite3_file base;
    // this + 1 is the first byte past the FaultFile, where the szOsFile set in MakeVfs leaves room
    // for the real file.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultFile* AsFault(sqlite3_file* file) {
    return reinterpret_cast<FaultFile*>(file);
}

// Usable only after the real xOpen has succeeded and filled in pMethods.
const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    return *AsFault(file)->Real()->pMethods;
}

int Close(sqlite3_file* file) {
    return RealMethods(file).xClose(AsFault(file)->Real());
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (Is(Fault::kIoError)) return Failed(SQLITE_IOERR_READ, EIO);
    return RealMethods(file).xRead(AsFault(file)->Real(), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // The kind of file is not checked, so log and journal writes fail as well as database writes.
    if (Is(Fault::kDiskFull)) return Failed(SQLITE_FULL, ENOSPC);
    return RealMethods(file).xWrite(AsFault(file)->Real(), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return RealMethods(file).xTruncate(AsFault(file)->Real(), size);
}

int Sync(sqlite3_file* file, int flags) {
    return RealMethods(file).xSync(AsFault(file)->Real(), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealMethods(file).xFileSize(AsFault(file)->Real(), size);
}

int Lock(sqlite3_file* file, int level) {
    return RealMethods(file).xLock(AsFault(file)->Real(), level);
}

int Unlock(sqlite3_file* file, int level) {
    return RealMethods(file).xUnlock(AsFault(file)->Real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* out) {
    return RealMethods(file).xCheckReservedLock(AsFault(file)->Real(), out);
}

int FileControl(sqlite3_file* file, int op, void* arg) {
    return RealMethods(file).xFileControl(AsFault(file)->Real(), op, arg);
}

int SectorSize(sqlite3_file* file) {
    return RealMethods(file).xSectorSize(AsFault(file)->Real());
}

int DeviceCharacteristics(sqlite3_file* file) {
    return RealMethods(file).xDeviceCharacteristics(AsFault(file)->Real());
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    if (Is(Fault::kSharedMemoryFull)) return Failed(SQLITE_IOERR_SHMSIZE, ENOSPC);
    return RealMethods(file).xShmMap(AsFault(file)->Real(), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return RealMethods(file).xShmLock(AsFault(file)->Real(), offset, n, flags);
}

void ShmBarrier(sqlite3_file* file) {
    RealMethods(file).xShmBarrier(AsFault(file)->Real());
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return RealMethods(file).xShmUnmap(AsFault(file)->Real(), deleteFlag);
}

// Memory mapping stays off, so every read goes through Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** pointer) {
    *pointer = nullptr;
    // A null pointer with SQLITE_OK means "not mapped", and SQLite falls back to xRead.
    return SQLITE_OK;
}

int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// The initialisers are positional and must keep the order of sqlite3_io_methods. Version 3 is the
// one that includes xFetch and xUnfetch.
constexpr sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite calls xClose after a failed open if pMethods is set, so null keeps Close away from a
    // real file that was never opened.
    file->pMethods = nullptr;
    const bool database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (database && Is(Fault::kNoPermission)) return Failed(SQLITE_CANTOPEN, EACCES);
    if (database && Is(Fault::kReadOnly)) {
        // The access modes exclude each other, so the old bits are cleared first: main database
        // flags 0x106 (read-write, create) become 0x101.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    sqlite3_vfs* real = State().real;
    const int rc = real->xOpen(real, name, AsFault(file)->Real(), flags, outFlags);
    if (rc == SQLITE_OK) {
        file->pMethods = &kMethods;
    } else if (Is(Fault::kReadOnly)) {
        State().lastErrno = EROFS;  // a new file on a read-only file system
    }
    return rc;
}

int GetLastError(sqlite3_vfs*, int size, char* text) {
    // An injected errno wins over the real layer's, and text is then left unwritten.
    if (State().lastErrno != 0) return State().lastErrno;
    return State().real->xGetLastError(State().real, size, text);
}

sqlite3_vfs MakeVfs(sqlite3_vfs* real) {
    // The copy keeps the members not replaced below, such as xDelete and pAppData, as the real
    // layer set them.
    sqlite3_vfs vfs = *real;
    // SQLite allocates szOsFile bytes for each file, so this must cover both the FaultFile and the
    // real file behind it.
    vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + real->szOsFile;
    vfs.zName = "tower-fault";
    vfs.pNext = nullptr;
    vfs.xOpen = Open;
    vfs.xGetLastError = GetLastError;
    return vfs;
}

}  // namespace

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::kSharedMemoryFull:
            return "SharedMemoryFull";
        case Fault::kDiskFull:
            return "DiskFull";
        case Fault::kNoPermission:
            return "NoPermission";
        case Fault::kReadOnly:
            return "ReadOnly";
        case Fault::kIoError:
            return "IoError";
    }
    return "?";
}

FaultInjection::FaultInjection(Fault fault) {
    FaultState& state = State();
    assert(!state.fault && "one fault at a time");
    // A null name finds the current default. Looking it up after registering the wrapper would
    // make the wrapper forward to itself.
    state.real = sqlite3_vfs_find(nullptr);
    state.vfs = MakeVfs(state.real);
    state.fault = fault;
    state.lastErrno = 0;
    sqlite3_vfs_register(&state.vfs, 1);
}

FaultInjection::~FaultInjection() {
    FaultState& state = State();
    sqlite3_vfs_unregister(&state.vfs);
    sqlite3_vfs_register(state.real, 1);
    // real and vfs stay filled in, so file calls on a connection that is still open are forwarded
    // without a fault.
    state.fault.reset();
}

}  // namespace engine
