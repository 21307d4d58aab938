#pragma once
// Store: the one database file of the app, holding the preference store and the save store.
//
// Guarantees
// - Writes land in memory at once; Commit() writes every change since the last commit in one
//   transaction (the app commits once per frame). A crash of the process, even SIGKILL, loses
//   at most the writes since the last Commit and never corrupts the file (SQLite's
//   write-ahead log). synchronous=NORMAL trades one thing for speed: a power cut or a kernel
//   crash may also lose the last few commits, still without corrupting the file.
// - Backups: Open copies the file to "<file>.backup-1" once it has checked good, and
//   BackupIfDue does again after each hour of play. Three are kept, -1 the newest, -3 the
//   oldest; each is a complete database file.
// - Recovery: a file that cannot be opened, fails "PRAGMA quick_check" or whose tables cannot
//   be read is never deleted. Open renames it (and its -wal and -shm) to
//   "<file>.broken-<UTC time>", puts the newest backup that checks good in its place or, with
//   none, starts from an empty store, and says so in one line on standard error.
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
class TableWriter;

class Store {
public:
    static constexpr int kBackupCount = 3;             // backups kept beside the file
    static constexpr double kBackupInterval = 3600.0;  // seconds of play between backups

    // -- Opening and closing
    // Opens or creates directory/fileName, recovering as above. Null only when the directory
    // cannot be created or written (or another process holds the file locked); the reason
    // goes to standard error.
    static std::unique_ptr<Store> Open(const std::filesystem::path& directory,
                                       std::string_view fileName = "tenant-tower.db");
    // $XDG_DATA_HOME/tenant-tower, else $HOME/.local/share/tenant-tower. A relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path DefaultDirectory();
    // Commits what is pending, then closes the file. Pitfall: a process that ends without
    // running destructors (_exit, a crash) loses what was not committed.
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
    // Commits, then copies the file to backup-1, shifting the older ones (see store_files.h).
    // Pitfall: it runs on the calling thread and takes a few milliseconds for a small file.
    void Backup();
    // Backs up when playSeconds is kBackupInterval past the last backup. The first call only
    // sets the baseline (Open has just made a backup), so a play time counted over many
    // sessions works as well as one counted from zero; a smaller value resets the baseline.
    void BackupIfDue(double playSeconds);

private:
    explicit Store(std::filesystem::path file);
    static std::unique_ptr<Store> Load(const std::filesystem::path& file);
    static std::unique_ptr<Store> OpenOrRecover(const std::filesystem::path& file);
    static std::unique_ptr<Store> Recover(const std::filesystem::path& file,
                                          const std::string& problem);
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);
    void StartCheckpointer();

    std::filesystem::path file_;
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
