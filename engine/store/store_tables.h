#pragma once
// The two tables of the store file and the code that reads and writes them:
//   prefs(key, kind, value)  a preference, in the form stored_values.h describes
//   saves(key, json)         the value as JSON text
// A row that does not decode (unknown kind, wrong value type, JSON that does not parse) is
// skipped: its key reads as missing. Every function throws SqliteError on failure; a table
// that exists but cannot be read throws one that proves the file damaged.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/store/keyed_values.h"
#include "engine/store/preference_store.h"
#include "engine/store/sqlite_handle.h"

namespace engine {

using PrefValues = KeyedValues<PreferenceStore::Value>;
using SaveValues = KeyedValues<nlohmann::json>;

// Adds every row of both tables to the values, as unchanged, and returns the names of the
// tables the file lacks. Changes nothing in the file.
std::vector<std::string> ReadTables(sqlite3* db, PrefValues& prefs, SaveValues& saves);
// Creates both tables when they do not exist yet.
void CreateTables(sqlite3* db);

// TableWriter: writes the changed keys of both stores. Pitfall: it does not open the
// transaction; the caller wraps Write in one.
class TableWriter {
public:
    explicit TableWriter(sqlite3* db);
    void Write(const PrefValues& prefs, const SaveValues& saves);

private:
    struct Statements {
        StatementPtr put;    // binds ?1 key and the value columns
        StatementPtr erase;  // binds ?1 key
    };
    template <class V, class Bind>
    void WriteTable(const KeyedValues<V>& values, Statements& table, Bind bindValue);

    sqlite3* db_;
    Statements prefs_;
    Statements saves_;
};

}  // namespace engine
