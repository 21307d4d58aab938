#pragma once
// The files beside a store's database: the broken file moved aside, the backups and the
// directory they all live in. Names, for a database "tenant-tower.db":
//   tenant-tower.db.backup-1 .. -3             rolling backups, -1 the newest
//   tenant-tower.db.day-2026-12-23             the last backup of each of the last days of play
//   tenant-tower.db.broken-20250101T120000Z    a file that failed its check, with its
//                                              -wal, -shm and -journal renamed alongside
//   tenant-tower.db.lock                       held by the process using the store
// Functions throw std::filesystem::filesystem_error, or SqliteError for the backup copy.

#include <filesystem>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

// The path with suffix appended to its file name ("a.db" + "-wal" is "a.db-wal").
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
// True when files can be created in directory.
bool IsWritableDirectory(const std::filesystem::path& directory);
// True when path is a symbolic link to nothing.
bool IsDanglingLink(const std::filesystem::path& path);
// True when file or one of its -wal, -shm and -journal exists (a link to nothing counts).
bool AnyPartExists(const std::filesystem::path& file);

// Which of file's -wal, -shm and -journal exist.
std::vector<std::filesystem::path> ExistingSidecars(const std::filesystem::path& file);
// Deletes file's sidecars that are empty and not among existed: what an open that failed
// made. Never throws; the open's own failure is the one to report.
void RemoveNewEmptySidecars(const std::filesystem::path& file,
                            const std::vector<std::filesystem::path>& existed) noexcept;

// -- Broken files
// Renames file, and its -wal, -shm and -journal when present, with a ".broken-<UTC time>" suffix
// that no file has yet; the moved set still opens as one database, byte for byte as it was. A link
// is moved as the link. Returns the new path of file.
std::filesystem::path MoveAside(const std::filesystem::path& file);
// Deletes file and its -wal, -shm and -journal. Pitfall: only for copies; a broken original is
// moved.
void RemoveDatabase(const std::filesystem::path& file);

// -- Backups
// "<file>.backup-<n>", n from 1 (newest).
std::filesystem::path BackupPath(const std::filesystem::path& file, int n);
// "<file>.day-<day>", day as "2026-12-23".
std::filesystem::path DayBackupPath(const std::filesystem::path& file, std::string_view day);
// Copies the committed state of source into a new database file at destination.
void WriteBackup(sqlite3* source, const std::filesystem::path& destination);
// Makes fresh backup-1, shifting the others one up and dropping the one beyond count.
void RotateBackups(const std::filesystem::path& file, const std::filesystem::path& fresh,
                   int count);
// Copies backup-1 to the backup of day unless that day has one already, then deletes the day
// backups beyond the newest count days. A day keeps its first backup: the state the day's
// play started from, which no later start of that day can replace.
void KeepDayBackup(const std::filesystem::path& file, std::string_view day, int count);
// Every backup that exists, the best first: the count rolling ones newest first, then the
// days, newest first.
std::vector<std::filesystem::path> BackupsNewestFirst(const std::filesystem::path& file, int count);

}  // namespace engine
