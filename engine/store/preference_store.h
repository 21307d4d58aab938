#pragma once
// PreferenceStore: small values by key — ints, floats and strings.
//
// Keys are case-sensitive. A key holds one value of one type: setting it with another type
// replaces the value, and reading it as another type returns the caller's default (a key set
// with SetFloat reads as def from GetInt; a string "12" is not parsed). A float reads back
// bit-identical, NaN and -0 included (see stored_values.h for the form on disk).
// Writes land in memory at once and every reader sees them; the owning Store writes them to
// disk at its next Commit. A store made on its own (no Store) lives in memory only.
// Main thread only.

#include <string>
#include <string_view>
#include <variant>

#include "engine/store/keyed_values.h"

namespace engine {

class Store;

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    // -- Reading: def when the key is missing or holds another type
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string def) const;
    bool HasKey(std::string_view key) const;  // true whatever the type of the value

    // -- Writing: each replaces the key's value of any type
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);  // nothing happens when the key is missing

private:
    friend class Store;
    template <class T>
    T Get(std::string_view key, T def) const;

    KeyedValues<Value> values_;
};

}  // namespace engine
