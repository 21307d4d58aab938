#include "engine/store/store_files.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <string>

#include "engine/store/sqlite_handle.h"

namespace engine {
namespace {

constexpr std::string_view kSidecars[] = {"-wal", "-shm"};

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool AnyExists(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) return true;
    for (std::string_view sidecar : kSidecars) {
        if (std::filesystem::exists(WithSuffix(file, sidecar))) return true;
    }
    return false;
}

// The same file may break twice within a second; a counter keeps both.
std::filesystem::path FreeBrokenName(const std::filesystem::path& file) {
    const std::string stem = ".broken-" + UtcStamp();
    std::filesystem::path target = WithSuffix(file, stem);
    for (int n = 2; AnyExists(target); ++n)
        target = WithSuffix(file, stem + "-" + std::to_string(n));
    return target;
}

void RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::filesystem::exists(from)) std::filesystem::rename(from, to);
}

}  // namespace

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool IsWritableDirectory(const std::filesystem::path& directory) {
    return std::filesystem::is_directory(directory) && access(directory.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path target = FreeBrokenName(file);
    RenameIfPresent(file, target);
    for (std::string_view sidecar : kSidecars) {
        RenameIfPresent(WithSuffix(file, sidecar), WithSuffix(target, sidecar));
    }
    return target;
}

void RemoveDatabase(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    for (std::string_view sidecar : kSidecars)
        std::filesystem::remove(WithSuffix(file, sidecar));
}

std::filesystem::path BackupPath(const std::filesystem::path& file, int n) {
    return WithSuffix(file, ".backup-" + std::to_string(n));
}

void WriteBackup(sqlite3* source, const std::filesystem::path& destination) {
    SqlitePtr target = OpenSqlite(destination, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
    CheckSqlite(target.get(), backup ? SQLITE_OK : sqlite3_errcode(target.get()),
                "starting a backup");
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    CheckSqlite(target.get(), stepped == SQLITE_DONE ? finished : stepped, "writing a backup");
}

void RotateBackups(const std::filesystem::path& file, const std::filesystem::path& fresh,
                   int count) {
    for (int n = count; n > 1; --n)
        RenameIfPresent(BackupPath(file, n - 1), BackupPath(file, n));
    std::filesystem::rename(fresh, BackupPath(file, 1));
}

}  // namespace engine
