#pragma once
// The files beside a store's database: the broken file moved aside, the rolling backups and
// the directory they all live in. Names, for a database "tenant-tower.db":
//   tenant-tower.db.backup-1 .. -3             backups, -1 the newest
//   tenant-tower.db.broken-20250101T120000Z    a file that failed its check, with its
//                                              -wal and -shm renamed alongside
// Functions throw std::filesystem::filesystem_error, or SqliteError for the backup copy.

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace engine {

// The path with suffix appended to its file name ("a.db" + "-wal" is "a.db-wal").
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
// True when files can be created in directory.
bool IsWritableDirectory(const std::filesystem::path& directory);

// -- Broken files
// Renames file, and its -wal and -shm when present, with a ".broken-<UTC time>" suffix that no
// file has yet; the moved set still opens as one database. Returns the new path of file.
std::filesystem::path MoveAside(const std::filesystem::path& file);
// Deletes file and its -wal and -shm. Pitfall: only for copies; a broken original is moved.
void RemoveDatabase(const std::filesystem::path& file);

// -- Backups
// "<file>.backup-<n>", n from 1 (newest).
std::filesystem::path BackupPath(const std::filesystem::path& file, int n);
// Copies the committed state of source into a new database file at destination.
void WriteBackup(sqlite3* source, const std::filesystem::path& destination);
// Makes fresh backup-1, shifting the others one up and dropping the one beyond count.
void RotateBackups(const std::filesystem::path& file, const std::filesystem::path& fresh,
                   int count);

}  // namespace engine
