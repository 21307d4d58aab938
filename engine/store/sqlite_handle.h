#pragma once
// Owning handles over SQLite connections and statements, and the few calls the store makes
// through them. Every helper throws SqliteError on failure: the store uses them only at its
// load and commit boundaries, which catch it.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failed SQLite call: what was attempted, the connection's message and the result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& what, int code);
    int Code() const { return code_; }  // primary result code, e.g. SQLITE_NOTADB
    // The file itself is at fault (not a database, damaged, tables that cannot be read), as
    // opposed to its surroundings: a full disk, no permission, a lock, an I/O error. Only
    // such a file may be moved aside.
    bool ProvesDamage() const;

private:
    int code_;
};

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using SqlitePtr = std::unique_ptr<sqlite3, SqliteCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Opens a connection with the given SQLITE_OPEN_* flags.
SqlitePtr OpenSqlite(const std::filesystem::path& file, int flags);
// Prepares one statement; it stays valid until the connection closes.
StatementPtr PrepareStatement(sqlite3* db, std::string_view sql);
// Runs statements whose rows, if any, are not needed.
void ExecSql(sqlite3* db, const char* sql);
// The first column of the first row as text; empty when the query returns no row.
std::string QueryText(sqlite3* db, const char* sql);
// Throws SqliteError naming what unless rc is SQLITE_OK, SQLITE_ROW or SQLITE_DONE.
void CheckSqlite(sqlite3* db, int rc, std::string_view what);

}  // namespace engine
