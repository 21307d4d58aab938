/*
 * Names, copies, moves and deletes the files beside a database, each found by a suffix on the
 * database's own path, with no state kept in memory. WriteBackup fills a fresh file, RotateBackups
 * renames it to number 1, and KeepDayBackup then copies number 1 to the day's file, so they run in
 * that order. BackupsNewestFirst lists what a restore can try. MoveAside keeps a database and its
 * sidecars together under a name not yet taken.
 */
#include "engine/store/store_files.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/store/sqlite_handle.h"

namespace engine {
namespace {

// The files SQLite keeps beside a database: its log, its shared memory, its rollback journal.
constexpr std::string_view kSidecars[] = {"-wal", "-shm", "-journal"};
constexpr std::string_view kDayPrefix = ".day-";

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Whether anything, a link to nothing included, has that name.
bool Present(const std::filesystem::path& path) {
    // symlink_status looks at the link itself; exists on the path would follow it and report a
    // dangling link as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

// The same file may break twice within a second; a counter keeps both.
std::filesystem::path FreeBrokenName(const std::filesystem::path& file) {
    const std::string stem = ".broken-" + UtcStamp();
    std::filesystem::path target = WithSuffix(file, stem);
    // Sidecars count as taken too, so no rename in MoveAside lands on a log from an earlier set.
    // The names tried end in "Z", then "Z-2", "Z-3".
    for (int n = 2; AnyPartExists(target); ++n)
        target = WithSuffix(file, stem + "-" + std::to_string(n));
    return target;
}

void RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (Present(from)) std::filesystem::rename(from, to);
}

// Day backups of file, oldest first: their names sort by date.
std::vector<std::filesystem::path> DayBackups(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(kDayPrefix);
    constexpr std::size_t kDateLength = std::string_view("2026-12-23").size();
    std::vector<std::filesystem::path> days;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        // The exact length keeps out longer names, such as a "a.db.day-2026-12-23.new" left by
        // KeepDayBackup: 14 characters follow the prefix, not 10. With the length fixed, path
        // order is date order.
        if (name.starts_with(prefix) && name.size() == prefix.size() + kDateLength) {
            days.push_back(entry.path());
        }
    }
    std::sort(days.begin(), days.end());
    return days;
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

bool IsDanglingLink(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
           !std::filesystem::exists(path, error);
}

bool AnyPartExists(const std::filesystem::path& file) {
    if (Present(file)) return true;
    return std::any_of(std::begin(kSidecars), std::end(kSidecars), [&](std::string_view sidecar) {
        return Present(WithSuffix(file, sidecar));
    });
}

std::vector<std::filesystem::path> ExistingSidecars(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> existing;
    for (std::string_view sidecar : kSidecars) {
        if (Present(WithSuffix(file, sidecar))) existing.push_back(WithSuffix(file, sidecar));
    }
    return existing;
}

void RemoveNewEmptySidecars(const std::filesystem::path& file,
                            const std::vector<std::filesystem::path>& existed) noexcept {
    for (std::string_view sidecar : kSidecars) {
        const std::filesystem::path path = WithSuffix(file, sidecar);
        if (std::find(existed.begin(), existed.end(), path) != existed.end()) continue;
        std::error_code error;
        // The overloads with an error code do not throw. When the size cannot be read, file_size
        // gives the largest value, not 0, and the file stays. A log with content stays too, since
        // it may hold commits.
        if (std::filesystem::is_regular_file(path, error) &&
            std::filesystem::file_size(path, error) == 0) {
            std::filesystem::remove(path, error);
        }
    }
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path target = FreeBrokenName(file);
    RenameIfPresent(file, target);
    for (std::string_view sidecar : kSidecars) {
        // The sidecar's suffix goes after the new name, as in "a.db.broken-20250101T120000Z-wal",
        // because SQLite looks for the log under the database's name plus "-wal".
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

std::filesystem::path DayBackupPath(const std::filesystem::path& file, std::string_view day) {
    return WithSuffix(file, std::string(kDayPrefix) + std::string(day));
}

void WriteBackup(sqlite3* source, const std::filesystem::path& destination) {
    SqlitePtr target = OpenSqlite(destination, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
    CheckSqlite(target.get(), backup ? SQLITE_OK : sqlite3_errcode(target.get()),
                "starting a backup");
    // A step of -1 copies all pages in one call. finish frees the backup object, so it runs before
    // the check can throw. The step's own code is reported first, because finish returns SQLITE_OK
    // after a step that was merely busy or locked.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    CheckSqlite(target.get(), stepped == SQLITE_DONE ? finished : stepped, "writing a backup");
}

void RotateBackups(const std::filesystem::path& file, const std::filesystem::path& fresh,
                   int count) {
    // Starts at the oldest so that no backup is overwritten before it has moved. With count 3,
    // backup 2 replaces 3, 1 becomes 2, then fresh becomes 1.
    for (int n = count; n > 1; --n)
        RenameIfPresent(BackupPath(file, n - 1), BackupPath(file, n));
    std::filesystem::rename(fresh, BackupPath(file, 1));
}

void KeepDayBackup(const std::filesystem::path& file, std::string_view day, int count) {
    const std::filesystem::path target = DayBackupPath(file, day);
    if (std::filesystem::exists(target)) return;
    // A copy cut short must not bear the day's name, or later calls would take it for the day's
    // backup and return early. A leftover under the temporary name is overwritten.
    const std::filesystem::path fresh = WithSuffix(target, ".new");
    std::filesystem::copy_file(BackupPath(file, 1), fresh,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(fresh, target);
    std::vector<std::filesystem::path> days = DayBackups(file);
    // Signed, since there may be fewer days than count: 2 days and a count of 7 give -5 and no
    // deletion, where an unsigned difference would wrap. With 9 days the two oldest go.
    const auto surplus = static_cast<std::ptrdiff_t>(days.size()) - count;
    for (std::ptrdiff_t i = 0; i < surplus; ++i)
        std::filesystem::remove(days[static_cast<std::size_t>(i)]);
}

std::vector<std::filesystem::path> BackupsNewestFirst(const std::filesystem::path& file,
                                                      int count) {
    std::vector<std::filesystem::path> backups;
    for (int n = 1; n <= count; ++n) {
        if (std::filesystem::exists(BackupPath(file, n))) backups.push_back(BackupPath(file, n));
    }
    const std::vector<std::filesystem::path> days = DayBackups(file);
    backups.insert(backups.end(), days.rbegin(), days.rend());
    return backups;
}

}  // namespace engine
