#pragma once
// SaveStore: structured values by key, kept as JSON.
//
// Anything nlohmann::json converts can be saved: ints, std::vector<int> (int arrays and int
// lists alike), std::vector<bool>, strings, and records or lists of records that define
// to_json/from_json. The store holds copies: changing a loaded value or the saved original
// never changes the store.
// Load returns the caller's default when the key is missing or its JSON does not convert to T
// (a list loaded as a record, a string as an int). Numbers are for ints: a value holding a
// number outside the range of int, a fraction included, loads as def, since converting it to
// an int would be undefined. Pitfall: numbers convert among themselves as nlohmann does (1.5
// loads as the int 1, true as 1).
// Records: declare them with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT (or the
// intrusive twin) so a field missing from the stored JSON keeps the record's default and an
// old save still loads; a from_json that throws on a missing field makes Load return def.
// Strings are UTF-8; invalid bytes are written to disk as U+FFFD.
// Writes land in memory at once; the owning Store writes them to disk at its next Commit.
// Main thread only.

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/store/keyed_values.h"

namespace engine {

class Store;

// True when every number inside value lies in the range of int.
bool NumbersFitInt(const nlohmann::json& value);

class SaveStore {
public:
    // Stores a copy of value under key, replacing whatever the key held.
    template <class T>
    void Save(std::string_view key, const T& value) {
        values_.Set(key, nlohmann::json(value));
    }
    // A copy of the value under key, or def when it is missing or does not convert to T.
    template <class T>
    T Load(std::string_view key, T def) const {
        const nlohmann::json* stored = values_.Find(key);
        if (!stored || !NumbersFitInt(*stored)) return def;
        try {
            return stored->get<T>();
        } catch (const nlohmann::json::exception&) {
            return def;
        }
    }
    bool KeyExists(std::string_view key) const { return values_.Find(key) != nullptr; }
    bool IsEmpty() const { return values_.Empty(); }  // no record at all: nothing was saved
    void Delete(std::string_view key) { values_.Erase(key); }  // nothing when missing

private:
    friend class Store;
    KeyedValues<nlohmann::json> values_;
};

}  // namespace engine
