/*
 * Moves preferences and saves between the two SQLite tables and the values in memory. ReadTables
 * checks each table's shape, decodes its rows and restores them, and reports an absent table by
 * name, so it has to run before CreateTables for the absence to show. TableWriter prepares its
 * statements in the constructor, which needs both tables to exist, and then writes or deletes the
 * changed keys.
 */
#include "engine/store/store_tables.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/stored_values.h"

namespace engine {
namespace {

// The fields have to agree: columns must match the order in create, or HasTable takes a good table
// for a damaged one, and the callbacks in ReadTables read the columns of select by position.
struct TableShape {
    const char* name;
    const char* create;
    const char* columns;  // in order, comma separated, as pragma_table_info lists them
    const char* select;
};

// ANY in a STRICT table keeps a value's type as bound: the text "12" stays text, so ColumnCell
// gets back the type that BindCell wrote.
constexpr TableShape kPrefsTable{
    "prefs",
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
    "value ANY NOT NULL) STRICT, WITHOUT ROWID",
    "key,kind,value", "SELECT key, kind, value FROM prefs"};
constexpr TableShape kSavesTable{
    "saves",
    "CREATE TABLE IF NOT EXISTS saves(key TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL) "
    "STRICT, WITHOUT ROWID",
    "key,json", "SELECT key, json FROM saves"};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    // The length is read after the text, since fetching the text may convert the value. Passing it
    // keeps zero bytes inside the string.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

StoredCell ColumnCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            return ColumnText(statement, column);
        default:
            return std::monostate{};
    }
}

// Calls onRow for every row of query, throwing when the table cannot be read to the end.
template <class OnRow>
void ForEachRow(sqlite3* db, const char* query, OnRow onRow) {
    StatementPtr statement = PrepareStatement(db, query);
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        onRow(statement.get());
    }
    // Rows read before a failure have already been handed to onRow, so a throw here can leave the
    // values partly filled.
    CheckSqlite(db, rc, query);
}

// The schema's entry of that name: its type ("table", "view"...), or nullopt when none.
std::optional<std::string> SchemaType(sqlite3* db, const char* name) {
    StatementPtr statement = PrepareStatement(db, "SELECT type FROM sqlite_schema WHERE name = ?1");
    CheckSqlite(db, sqlite3_bind_text(statement.get(), 1, name, -1, SQLITE_STATIC), "binding");
    const int rc = sqlite3_step(statement.get());
    CheckSqlite(db, rc, "reading the schema");
    if (rc != SQLITE_ROW) return std::nullopt;
    return ColumnText(statement.get(), 0);
}

std::string ColumnsOf(sqlite3* db, const char* table) {
    StatementPtr statement = PrepareStatement(db, "SELECT name FROM pragma_table_info(?1)");
    CheckSqlite(db, sqlite3_bind_text(statement.get(), 1, table, -1, SQLITE_STATIC), "binding");
    std::string columns;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        columns += (columns.empty() ? "" : ",") + ColumnText(statement.get(), 0);
    }
    CheckSqlite(db, rc, "reading the columns of a table");
    return columns;
}

// Whether the table is there; throws a damage error when its name is taken by something else
// or its columns are not ours, since its rows could not be read or written.
bool HasTable(sqlite3* db, const TableShape& shape) {
    const std::optional<std::string> type = SchemaType(db, shape.name);
    if (!type) return false;
    const std::string name = shape.name;
    if (*type != "table")
        throw SqliteError(name + " is a " + *type + ", not a table", SQLITE_CORRUPT);
    // Names and order both count: "key,value,kind" fails for prefs. SQLITE_CORRUPT marks this as
    // damage to the file, as opposed to trouble around it.
    if (ColumnsOf(db, shape.name) != shape.columns) {
        throw SqliteError("the " + name + " table does not have the columns " + shape.columns,
                          SQLITE_CORRUPT);
    }
    return true;
}

template <class OnRow>
void ReadTable(sqlite3* db, const TableShape& shape, std::vector<std::string>& missing,
               OnRow onRow) {
    if (HasTable(db, shape)) {
        ForEachRow(db, shape.select, onRow);
    } else {
        missing.emplace_back(shape.name);
    }
}

void BindKey(sqlite3* db, sqlite3_stmt* statement, std::string_view key) {
    CheckSqlite(
        db,
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT),
        "binding a key");
}

int BindCell(sqlite3_stmt* statement, int column, const StoredCell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        return sqlite3_bind_int64(statement, column, *number);
    }
    if (const auto* real = std::get_if<double>(&cell)) {
        return sqlite3_bind_double(statement, column, *real);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) {
        // SQLITE_TRANSIENT makes SQLite copy the text. BindPref and BindJson pass a temporary that
        // is gone before the statement is stepped.
        return sqlite3_bind_text(statement, column, text->data(), static_cast<int>(text->size()),
                                 SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(statement, column);
}

void BindPref(sqlite3* db, sqlite3_stmt* put, const PreferenceStore::Value& value) {
    // SQLITE_STATIC keeps just the pointer, so the kind's text must outlive the step in
    // WriteTable.
    CheckSqlite(db, sqlite3_bind_text(put, 2, PreferenceKind(value), -1, SQLITE_STATIC),
                "binding a preference kind");
    CheckSqlite(db, BindCell(put, 3, EncodePreference(value)), "binding a preference");
}

void BindJson(sqlite3* db, sqlite3_stmt* put, const nlohmann::json& value) {
    CheckSqlite(db, BindCell(put, 2, EncodeSave(value)), "binding a save");
}

}  // namespace

std::vector<std::string> ReadTables(sqlite3* db, PrefValues& prefs, SaveValues& saves) {
    std::vector<std::string> missing;
    ReadTable(db, kPrefsTable, missing, [&](sqlite3_stmt* row) {
        // A skipped row stays in the table, and a later write of the same key replaces it.
        if (auto value = DecodePreference(ColumnText(row, 1), ColumnCell(row, 2))) {
            prefs.Restore(ColumnText(row, 0), std::move(*value));
        }
    });
    ReadTable(db, kSavesTable, missing, [&](sqlite3_stmt* row) {
        if (auto value = DecodeSave(ColumnText(row, 1))) {
            saves.Restore(ColumnText(row, 0), std::move(*value));
        }
    });
    return missing;
}

void CreateTables(sqlite3* db) {
    ExecSql(db, kPrefsTable.create);
    ExecSql(db, kSavesTable.create);
}

// The statements are prepared once and reused by each Write; the connection must outlive this
// object.
TableWriter::TableWriter(sqlite3* db)
    : db_(db),
      prefs_{PrepareStatement(db,
                              "INSERT OR REPLACE INTO prefs(key, kind, value) "
                              "VALUES(?1, ?2, ?3)"),
             PrepareStatement(db, "DELETE FROM prefs WHERE key = ?1")},
      saves_{PrepareStatement(db, "INSERT OR REPLACE INTO saves(key, json) VALUES(?1, ?2)"),
             PrepareStatement(db, "DELETE FROM saves WHERE key = ?1")} {}

template <class V, class Bind>
void TableWriter::WriteTable(const KeyedValues<V>& values, Statements& table, Bind bindValue) {
    for (const std::string& key : values.Changed()) {
        // A changed key without a value is one to delete. Deleting a key that never reached the
        // table matches no row and still succeeds.
        const V* value = values.Find(key);
        sqlite3_stmt* statement = value ? table.put.get() : table.erase.get();
        // A statement that has been stepped refuses new bindings until it is reset. The reset's
        // return value repeats the last step's error, so it is not checked.
        sqlite3_reset(statement);
        BindKey(db_, statement, key);
        if (value) bindValue(db_, statement, *value);
        CheckSqlite(db_, sqlite3_step(statement), value ? "writing a key" : "deleting a key");
    }
}

void TableWriter::Write(const PrefValues& prefs, const SaveValues& saves) {
    // The first failure throws, perhaps with some keys already written, which is why one
    // transaction has to cover both tables. The values are const here, so their changed marks
    // remain and a retry writes the same keys.
    WriteTable(prefs, prefs_, BindPref);
    WriteTable(saves, saves_, BindJson);
}

}  // namespace engine
