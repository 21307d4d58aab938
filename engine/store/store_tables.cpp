#include "engine/store/store_tables.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
    "value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS saves(key TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL) "
    "STRICT, WITHOUT ROWID;";

// The kind column of prefs, in the order of PreferenceStore::Value's alternatives.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
constexpr const char* kKinds[] = {kInt, kFloat, kString};
static_assert(std::size(kKinds) == std::variant_size_v<PreferenceStore::Value>);

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<PreferenceStore::Value> DecodePref(sqlite3_stmt* row) {
    const std::string kind = ColumnText(row, 1);
    const int type = sqlite3_column_type(row, 2);
    const std::int64_t number = sqlite3_column_int64(row, 2);
    if (kind == kString && type == SQLITE_TEXT) return ColumnText(row, 2);
    if (type != SQLITE_INTEGER) return std::nullopt;
    if (kind == kInt && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
    }
    if (kind == kFloat && number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(number));
    }
    return std::nullopt;
}

// Calls onRow for every row of query, throwing when the table cannot be read to the end.
template <class OnRow>
void ForEachRow(sqlite3* db, const char* query, OnRow onRow) {
    StatementPtr statement = PrepareStatement(db, query);
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        onRow(statement.get());
    }
    CheckSqlite(db, rc, query);
}

void BindKey(sqlite3* db, sqlite3_stmt* statement, std::string_view key) {
    CheckSqlite(
        db,
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT),
        "binding a key");
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

void BindPref(sqlite3* db, sqlite3_stmt* put, const PreferenceStore::Value& value) {
    CheckSqlite(db, sqlite3_bind_text(put, 2, kKinds[value.index()], -1, SQLITE_STATIC),
                "binding a preference kind");
    const int rc = std::visit(
        Overloaded{
            [put](int v) { return sqlite3_bind_int64(put, 3, v); },
            [put](float v) { return sqlite3_bind_int64(put, 3, std::bit_cast<std::uint32_t>(v)); },
            [put](const std::string& v) {
                return sqlite3_bind_text(put, 3, v.data(), static_cast<int>(v.size()),
                                         SQLITE_TRANSIENT);
            }},
        value);
    CheckSqlite(db, rc, "binding a preference");
}

void BindJson(sqlite3* db, sqlite3_stmt* put, const nlohmann::json& value) {
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    CheckSqlite(
        db, sqlite3_bind_text(put, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
        "binding a save");
}

}  // namespace

void CreateTables(sqlite3* db) {
    ExecSql(db, kCreateTables);
}

void ReadTables(sqlite3* db, PrefValues& prefs, SaveValues& saves) {
    ForEachRow(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* row) {
        if (auto value = DecodePref(row)) prefs.Restore(ColumnText(row, 0), std::move(*value));
    });
    ForEachRow(db, "SELECT key, json FROM saves", [&](sqlite3_stmt* row) {
        auto value = nlohmann::json::parse(ColumnText(row, 1), nullptr, false);
        if (!value.is_discarded()) saves.Restore(ColumnText(row, 0), std::move(value));
    });
}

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
        const V* value = values.Find(key);
        sqlite3_stmt* statement = value ? table.put.get() : table.erase.get();
        sqlite3_reset(statement);
        BindKey(db_, statement, key);
        if (value) bindValue(db_, statement, *value);
        CheckSqlite(db_, sqlite3_step(statement), value ? "writing a key" : "deleting a key");
    }
}

void TableWriter::Write(const PrefValues& prefs, const SaveValues& saves) {
    WriteTable(prefs, prefs_, BindPref);
    WriteTable(saves, saves_, BindJson);
}

}  // namespace engine
