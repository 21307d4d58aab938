/*
 * Wraps SQLite's C calls so that handles release themselves and failing result codes become
 * exceptions. Opening, preparing and running statements each pass their result through
 * CheckSqlite, which reads the message from the connection. New handles go to their owners before
 * that check, so a throw leaks nothing.
 */
#include "engine/store/sqlite_handle.h"

#include <sqlite3.h>

#include <cstring>

namespace engine {

SqliteError::SqliteError(const std::string& what, int code)
    : std::runtime_error(what), code_(code) {}

bool SqliteError::ProvesDamage() const {
    // Matches primary codes only, so an extended code has to be masked before it reaches the
    // constructor, as CheckSqlite does.
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

void SqliteCloser::operator()(sqlite3* db) const {
    // The v2 close tolerates unfinalized statements: the connection lingers until the last one is
    // finalized.
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void CheckSqlite(sqlite3* db, int rc, std::string_view what) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // SQLite's "disk I/O error" says nothing of the cause; the system's error does.
    const int primary = rc & 0xff;
    if (db && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)) {
        if (const int error = sqlite3_system_errno(db)) {
            message += std::string(" (") + std::strerror(error) + ")";
        }
    }
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10,
    // SQLITE_IOERR.
    throw SqliteError(std::string(what) + ": " + message, primary);
}

SqlitePtr OpenSqlite(const std::filesystem::path& file, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // A failed open still hands back a handle that carries the message; it must be closed too.
    SqlitePtr db(raw);
    CheckSqlite(db.get(), rc, "opening " + file.string());
    return db;
}

StatementPtr PrepareStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The explicit length means sql needs no terminating zero.
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    StatementPtr statement(raw);
    CheckSqlite(db, rc, sql);
    return statement;
}

void ExecSql(sqlite3* db, const char* sql) {
    CheckSqlite(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

std::string QueryText(sqlite3* db, const char* sql) {
    StatementPtr statement = PrepareStatement(db, sql);
    const int rc = sqlite3_step(statement.get());
    CheckSqlite(db, rc, sql);
    // SQLITE_DONE passes the check above, so a query without rows ends here.
    if (rc != SQLITE_ROW) return {};
    const auto* text = sqlite3_column_text(statement.get(), 0);
    // Copied while the statement lives, since SQLite owns the text; a NULL column becomes an empty
    // string.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0)))
                : std::string();
}

}  // namespace engine
