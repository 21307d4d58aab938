#pragma once
// Store: the one database file of the app, holding the preference store and the save store.
//
// Guarantees
// - Writes land in memory at once; Commit() writes every change since the last commit in one
//   transaction (the app commits once per frame). A crash of the process, even SIGKILL, loses
//   at most the writes since the last Commit and never corrupts the file (SQLite's
//   write-ahead log). synchronous=NORMAL trades one thing for speed: a power cut or a kernel
//   crash may also lose the last few commits, still without corrupting the file.
// - One process at a time: Open locks "<file>.lock" (see file_lock.h); a second Open on the
//   same directory, from this process or another, fails until the first store is gone.
// - Backups: Open copies the file to "<file>.backup-1" once it has checked good, and
//   BackupIfDue does again after each hour of play. Three are kept, -1 the newest, -3 the
//   oldest. The first backup of each day of play (the clock's local date) is also kept as
//   "<file>.day-2026-12-23", for the newest seven days: however many starts rotate the
//   three, the state each of the last days of play started from stays. Each backup is a
//   complete database.
// - Recovery: only a file proven damaged is moved aside: not a database, failing
//   "PRAGMA quick_check", or with tables of another shape. Open renames it (with its -wal,
//   -shm and -journal), byte for byte as found, to "<file>.broken-<UTC time>" and puts the
//   best backup that checks good in its place (the rolling ones newest first, then the
//   days), or with none starts from an empty store, saying so in one line on standard error.
//   A missing file, or a link to nothing (moved aside too), is restored from the backups the
//   same way; with no backup it is a first start and says nothing.
// - A file with one of the two tables missing keeps what it has: the missing table is made
//   anew, its keys read as missing, and one line on standard error says so.
// - Anything else that stops Open is the surroundings, not the file: a full disk, no
//   permission, a read-only file, an I/O error, a lock, a start backup that cannot be
//   written. Then Open changes no file, leaves no empty database behind and fails, naming
//   the file and the reason.
// - Checkpoints: the log is copied back into the file on a thread of the store's own, so a
//   commit does not wait for a disk sync. The log restarts only once it is copied whole with
//   no commit in between; when commits come so fast that this never happens, the commit that
//   finds the log at 1024 pages (4 MB) makes one checkpoint itself, as SQLite would.
//
// One Store per file and per process; main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "engine/store/sqlite_handle.h"

namespace engine {

class Checkpointer;
class FileLock;
class TableWriter;
class WallClock;

struct StoreOptions {
    std::string fileName = "tenant-tower.db";  // inside the directory given to Open
    // Names the day backups by its local date; it must outlive the store. Null: the system
    // clock.
    const WallClock* clock = nullptr;
    // Copy the log into the file on the store's own thread. Off, only commits checkpoint (see
    // above): for tools and for tests that need the log to move in step with their commits.
    bool checkpointThread = true;
};

class Store {
public:
    static constexpr int kBackupCount = 3;             // rolling backups kept beside the file
    static constexpr int kDayBackupCount = 7;          // days of play with a backup of their own
    static constexpr double kBackupInterval = 3600.0;  // seconds of play between backups

    // -- Opening and closing
    // Opens or creates directory/options.fileName, creating the directory, recovering as
    // above. Null when the start must stop: the directory cannot be written, another process
    // uses it, or the surroundings fail (see above); error then says what and where, in one
    // line.
    static std::unique_ptr<Store> Open(const std::filesystem::path& directory, std::string& error,
                                       const StoreOptions& options = {});
    // $XDG_DATA_HOME/tenant-tower, else $HOME/.local/share/tenant-tower. A relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path DefaultDirectory();
    // Commits what is pending, then closes the file and releases the lock. Pitfall: a process
    // that ends without running destructors (_exit, a crash) loses what was not committed.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // -- The two stores; writes to either are committed together
    PreferenceStore& Prefs() { return prefs_; }
    SaveStore& Saves() { return saves_; }
    const std::filesystem::path& File() const { return file_; }  // the database file

    // -- Writing to disk
    // Writes every change since the last commit in one transaction; nothing when there is
    // none. On failure (disk full) the changes stay pending for the next call and one line
    // goes to standard error.
    void Commit();
    // Commits, then copies the file to backup-1, shifting the older ones (see store_files.h),
    // and keeps it as today's backup when today has none. Pitfall: it runs on the calling thread
    // and takes a few milliseconds for a small file.
    void Backup();
    // Backs up when playSeconds is kBackupInterval past the last backup. The first call only
    // sets the baseline (Open has just made a backup), so a play time counted over many
    // sessions works as well as one counted from zero; a smaller value resets the baseline.
    void BackupIfDue(double playSeconds);
    // Blocks until the store's thread has run every checkpoint asked of it so far, for tests
    // whose log must move in step with their commits. Nothing without the thread.
    void WaitForCheckpoints();

private:
    Store(std::filesystem::path file, const StoreOptions& options);
    static std::unique_ptr<Store> OpenOrRecover(const std::filesystem::path& file,
                                                const StoreOptions& options);
    static std::unique_ptr<Store> FromBackupOrEmpty(const std::filesystem::path& file,
                                                    const StoreOptions& options,
                                                    const std::string& what);
    static std::unique_ptr<Store> Load(const std::filesystem::path& file,
                                       const StoreOptions& options);
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);
    void StartCheckpointer();
    // Backup's work; throws on failure, so that a start that cannot back up stops.
    void WriteBackups();
    std::optional<std::string> Today() const;

    std::filesystem::path file_;
    std::unique_ptr<WallClock> ownClock_;  // when the options gave none
    const WallClock* clock_;
    bool checkpointThread_;
    std::unique_ptr<FileLock> lock_;  // released last, once the file is closed
    PreferenceStore prefs_;
    SaveStore saves_;
    // Destroyed bottom-up: the thread and the statements go before the connection.
    SqlitePtr db_;
    std::unique_ptr<TableWriter> writer_;
    std::unique_ptr<Checkpointer> checkpointer_;
    std::optional<double> lastBackupAt_;
    bool commitFailing_ = false;
};

}  // namespace engine
