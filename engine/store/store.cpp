#include "engine/store/store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/wall_clock.h"
#include "engine/store/checkpointer.h"
#include "engine/store/file_lock.h"
#include "engine/store/store_files.h"
#include "engine/store/store_tables.h"

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 2000;
// Log length, in pages, at which the thread is asked for a checkpoint, and the length at which
// the committing call does one itself because the thread has fallen behind.
constexpr int kBackgroundCheckpointFrames = 128;
constexpr int kForegroundCheckpointFrames = 1024;

void Report(const std::string& line) {
    std::cerr << "store: " << line << '\n';
}

// Deletes what a failed step left of a file of our own making; never throws.
void Discard(const std::filesystem::path& file) noexcept {
    try {
        RemoveDatabase(file);
    } catch (const std::exception&) {
        // the step's own error is the one to report
    }
}

void QuickCheck(sqlite3* db) {
    if (const std::string check = QueryText(db, "PRAGMA quick_check"); check != "ok") {
        throw SqliteError("quick_check: " + check, SQLITE_CORRUPT);
    }
}

// A header asking for a newer writer than SQLite (a flipped byte will do) lets the file be
// read but not written, of no use as a store whose every commit would fail. Only a write
// shows it: the probe rewrites a header field with its own value and rolls back.
void ProbeWritable(sqlite3* db) {
    const std::string rewrite = "PRAGMA user_version = " + QueryText(db, "PRAGMA user_version");
    ExecSql(db, "BEGIN IMMEDIATE");
    const int rc = sqlite3_exec(db, rewrite.c_str(), nullptr, nullptr, nullptr);
    const int extended = sqlite3_extended_errcode(db);
    const std::string message = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    if (extended == SQLITE_READONLY) throw SqliteError("the file forbids writing", SQLITE_CORRUPT);
    throw SqliteError("probing a write: " + message, rc & 0xff);
}

// Opens file as a store would and reads it whole, changing nothing; throws SqliteError.
void CheckReadable(const std::filesystem::path& file) {
    SqlitePtr db = OpenSqlite(file, SQLITE_OPEN_READWRITE);
    QuickCheck(db.get());
    PrefValues prefs;
    SaveValues saves;
    ReadTables(db.get(), prefs, saves);
}

// Copies backup into file's place when the copy checks good; false, with nothing changed,
// when it does not. Throws on the surroundings (a full disk), leaving no copy behind.
bool RestoreIfGood(const std::filesystem::path& backup, const std::filesystem::path& file) {
    const std::filesystem::path copy = WithSuffix(file, ".restoring");
    try {
        RemoveDatabase(copy);  // left by a start that stopped halfway
        std::filesystem::copy_file(backup, copy);
        CheckReadable(copy);
        std::filesystem::rename(copy, file);
        return true;
    } catch (const SqliteError& e) {
        Discard(copy);
        if (!e.ProvesDamage()) throw;
        return false;
    } catch (...) {
        Discard(copy);
        throw;
    }
}

// Makes a store file with its tables beside file and moves it into place only once it reads
// back, so a start that fails halfway leaves no empty database behind.
void CreateEmpty(const std::filesystem::path& file) {
    const std::filesystem::path fresh = WithSuffix(file, ".new");
    try {
        RemoveDatabase(fresh);
        {
            SqlitePtr db = OpenSqlite(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // The log needs shared memory, the first thing a full disk refuses.
            if (QueryText(db.get(), "PRAGMA journal_mode=WAL") != "wal") {
                throw SqliteError("cannot keep a write-ahead log", SQLITE_CANTOPEN);
            }
            CreateTables(db.get());
        }
        CheckReadable(fresh);
        std::filesystem::rename(fresh, file);
    } catch (...) {
        Discard(fresh);
        throw;
    }
}

std::string Joined(const std::vector<std::string>& names, const char* separator) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : separator) + name;
    return text;
}

}  // namespace

Store::Store(std::filesystem::path file, const StoreOptions& options)
    : file_(std::move(file)),
      ownClock_(options.clock ? nullptr : std::make_unique<SystemClock>()),
      clock_(options.clock ? options.clock : ownClock_.get()),
      checkpointThread_(options.checkpointThread) {}

Store::~Store() {
    Commit();
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& directory, std::string& error,
                                   const StoreOptions& options) {
    std::error_code fileError;
    std::filesystem::create_directories(directory, fileError);
    if (fileError || !IsWritableDirectory(directory)) {
        error = "cannot write the directory " + directory.string() +
                (fileError ? ": " + fileError.message() : "");
        return nullptr;
    }
    const std::filesystem::path file = directory / options.fileName;
    std::unique_ptr<FileLock> lock = FileLock::Take(WithSuffix(file, ".lock"), error);
    if (!lock) return nullptr;
    const std::vector<std::filesystem::path> sidecars = ExistingSidecars(file);
    try {
        auto store = OpenOrRecover(file, options);
        store->lock_ = std::move(lock);
        return store;
    } catch (const std::exception& e) {
        RemoveNewEmptySidecars(file, sidecars);
        error = "cannot open " + file.string() + ": " + e.what();
        return nullptr;
    }
}

std::filesystem::path Store::DefaultDirectory() {
    constexpr const char* kFolder = "tenant-tower";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / kFolder;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local" / "share" / kFolder;
}

std::unique_ptr<Store> Store::OpenOrRecover(const std::filesystem::path& file,
                                            const StoreOptions& options) {
    if (IsDanglingLink(file)) {
        const std::filesystem::path moved = MoveAside(file);
        return FromBackupOrEmpty(
            file, options,
            file.string() + " was a link to nothing; moved the link to " + moved.string());
    }
    if (!std::filesystem::exists(file)) {
        // A log or journal without its database belongs to nothing that can be opened.
        if (AnyPartExists(file)) MoveAside(file);
        return FromBackupOrEmpty(file, options, "");
    }
    std::string problem;
    try {
        auto store = Load(file, options);
        store->WriteBackups();
        return store;
    } catch (const SqliteError& e) {
        if (!e.ProvesDamage()) throw;
        problem = e.what();
    }
    const std::filesystem::path moved = MoveAside(file);
    return FromBackupOrEmpty(
        file, options,
        file.string() + " could not be used (" + problem + "); moved it to " + moved.string());
}

std::unique_ptr<Store> Store::FromBackupOrEmpty(const std::filesystem::path& file,
                                                const StoreOptions& options,
                                                const std::string& what) {
    const std::vector<std::filesystem::path> backups = BackupsNewestFirst(file, kBackupCount);
    const std::string said = what.empty() ? file.string() + " was missing" : what;
    for (const std::filesystem::path& backup : backups) {
        if (!RestoreIfGood(backup, file)) continue;
        auto store = Load(file, options);
        Report(said + "; restored " + backup.string());
        store->WriteBackups();
        return store;
    }
    CreateEmpty(file);
    auto store = Load(file, options);
    // With nothing broken and no backup, this is the first start.
    if (!what.empty() || !backups.empty()) {
        Report(said + "; no backup checked good, starting from an empty store");
    }
    store->WriteBackups();
    return store;
}

std::unique_ptr<Store> Store::Load(const std::filesystem::path& file, const StoreOptions& options) {
    // SQLite takes an empty file for a new database; ours always hold at least a header.
    if (std::filesystem::file_size(file) == 0)
        throw SqliteError("the file is empty", SQLITE_NOTADB);
    std::unique_ptr<Store> store(new Store(file, options));
    store->db_ = OpenSqlite(file, SQLITE_OPEN_READWRITE);
    sqlite3* db = store->db_.get();
    // Until the file has checked good, closing must not fold the log into it (or delete the
    // log), and nothing may write to it: a broken file is moved aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    if (sqlite3_db_readonly(db, "main") == 1) {
        throw SqliteError("the file is read-only", SQLITE_READONLY);
    }
    QuickCheck(db);
    const std::vector<std::string> missing =
        ReadTables(db, store->prefs_.values_, store->saves_.values_);
    ProbeWritable(db);
    if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal") {
        throw SqliteError("cannot keep a write-ahead log", SQLITE_CANTOPEN);
    }
    ExecSql(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=1048576");
    CreateTables(db);
    if (!missing.empty()) {
        Report(file.string() + " had no " + Joined(missing, " and ") +
               " table; made it anew, its keys read as missing");
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    store->writer_ = std::make_unique<TableWriter>(db);
    store->StartCheckpointer();
    return store;
}

void Store::StartCheckpointer() {
    if (!checkpointThread_) return;  // SQLite's own checkpoints at commit stay on
    try {
        checkpointer_ = std::make_unique<Checkpointer>(file_);
    } catch (const SqliteError&) {
        return;
    }
    sqlite3_wal_hook(db_.get(), &Store::OnWalCommit, this);
}

int Store::OnWalCommit(void* self, sqlite3* db, const char* /*name*/, int frames) {
    if (frames >= kForegroundCheckpointFrames) {
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (frames >= kBackgroundCheckpointFrames) {
        static_cast<Store*>(self)->checkpointer_->Request();
    }
    return SQLITE_OK;
}

void Store::Commit() {
    if (prefs_.values_.Changed().empty() && saves_.values_.Changed().empty()) return;
    sqlite3* db = db_.get();
    try {
        ExecSql(db, "BEGIN IMMEDIATE");
        writer_->Write(prefs_.values_, saves_.values_);
        ExecSql(db, "COMMIT");
    } catch (const SqliteError& e) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!commitFailing_) Report(std::string("commit failed, changes kept: ") + e.what());
        commitFailing_ = true;
        return;
    }
    commitFailing_ = false;
    prefs_.values_.ClearChanged();
    saves_.values_.ClearChanged();
}

void Store::WaitForCheckpoints() {
    if (checkpointer_) checkpointer_->WaitUntilIdle();
}

std::optional<std::string> Store::Today() const {
    const LocalDateTime now = clock_->ToLocal(clock_->Now());
    if (now.year < 0 || now.year > 9999) return std::nullopt;  // no sortable name
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
    return text;
}

void Store::Backup() {
    try {
        WriteBackups();
    } catch (const std::exception& e) {
        Report(std::string("backup failed: ") + e.what());
    }
}

void Store::WriteBackups() {
    Commit();
    const std::filesystem::path fresh = WithSuffix(file_, ".backup-new");
    try {
        std::filesystem::remove(fresh);
        WriteBackup(db_.get(), fresh);
        RotateBackups(file_, fresh, kBackupCount);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        throw;
    }
    if (const auto today = Today()) KeepDayBackup(file_, *today, kDayBackupCount);
}

void Store::BackupIfDue(double playSeconds) {
    if (!lastBackupAt_ || playSeconds < *lastBackupAt_) {
        lastBackupAt_ = playSeconds;
        return;
    }
    if (playSeconds - *lastBackupAt_ < kBackupInterval) return;
    lastBackupAt_ = playSeconds;
    Backup();
}

}  // namespace engine
