#include "engine/store/store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/store/checkpointer.h"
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

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {}

Store::~Store() {
    Commit();
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& directory,
                                   std::string_view fileName) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || !IsWritableDirectory(directory)) {
        Report("cannot write the directory " + directory.string() +
               (error ? ": " + error.message() : ""));
        return nullptr;
    }
    const std::filesystem::path file = directory / fileName;
    try {
        return OpenOrRecover(file);
    } catch (const std::exception& e) {
        Report("cannot open " + file.string() + ": " + e.what());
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

std::unique_ptr<Store> Store::OpenOrRecover(const std::filesystem::path& file) {
    std::string problem;
    try {
        auto store = Load(file);
        store->Backup();
        return store;
    } catch (const SqliteError& e) {
        // A file another process has locked is not broken: leave it alone.
        if (e.IsBusy()) throw;
        problem = e.what();
    }
    return Recover(file, problem);
}

std::unique_ptr<Store> Store::Load(const std::filesystem::path& file) {
    // SQLite takes an empty file for a new database; ours always hold at least a header.
    std::error_code error;
    if (std::filesystem::exists(file, error) && std::filesystem::file_size(file, error) == 0) {
        throw SqliteError("the file is empty", SQLITE_NOTADB);
    }
    std::unique_ptr<Store> store(new Store(file));
    store->db_ = OpenSqlite(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* db = store->db_.get();
    // Until the file has checked good, closing must not fold the log into it (or delete the
    // log): a broken file is moved aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    if (const std::string check = QueryText(db, "PRAGMA quick_check"); check != "ok") {
        throw SqliteError("quick_check: " + check, SQLITE_CORRUPT);
    }
    if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal") {
        throw SqliteError("cannot keep a write-ahead log", SQLITE_CANTOPEN);
    }
    ExecSql(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=1048576");
    CreateTables(db);
    ReadTables(db, store->prefs_.values_, store->saves_.values_);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    store->writer_ = std::make_unique<TableWriter>(db);
    store->StartCheckpointer();
    return store;
}

std::unique_ptr<Store> Store::Recover(const std::filesystem::path& file,
                                      const std::string& problem) {
    const std::filesystem::path moved = MoveAside(file);
    const std::string what =
        file.string() + " could not be used (" + problem + "); moved it to " + moved.string();
    for (int n = 1; n <= kBackupCount; ++n) {
        const std::filesystem::path backup = BackupPath(file, n);
        if (!std::filesystem::exists(backup)) continue;
        std::filesystem::copy_file(backup, file, std::filesystem::copy_options::overwrite_existing);
        try {
            auto store = Load(file);
            Report(what + " and restored " + backup.string());
            store->Backup();
            return store;
        } catch (const SqliteError&) {
            RemoveDatabase(file);  // our copy of a bad backup; the backup itself stays
        }
    }
    auto store = Load(file);
    Report(what + "; no backup checked good, starting from an empty store");
    store->Backup();
    return store;
}

void Store::StartCheckpointer() {
    try {
        checkpointer_ = std::make_unique<Checkpointer>(file_);
    } catch (const SqliteError&) {
        return;  // SQLite's own checkpoints at commit stay on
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

void Store::Backup() {
    Commit();
    const std::filesystem::path fresh = WithSuffix(file_, ".backup-new");
    try {
        std::filesystem::remove(fresh);
        WriteBackup(db_.get(), fresh);
        RotateBackups(file_, fresh, kBackupCount);
    } catch (const std::exception& e) {
        Report(std::string("backup failed: ") + e.what());
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
    }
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
