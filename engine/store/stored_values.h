#pragma once
// The form values take in the store file, and the checked way back. Everything read from the
// file is outside input: a cell that does not decode reads as a missing key, never as a
// value out of its type's range.
//
// Preferences: a kind ("int", "float", "string") and one cell.
//   int     an INTEGER in the range of int
//   float   a REAL, so the sqlite3 shell shows the number; NaN, which SQLite cannot hold as a
//           REAL, and files written before floats were REALs keep the 32-bit pattern as an
//           INTEGER from 0 to 2^32 - 1. A REAL beyond the range of float does not decode.
//   string  TEXT
// Saves: JSON text, nested at most kMaxSaveDepth deep.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/preference_store.h"

namespace engine {

// One cell as SQLite holds it; a BLOB or NULL is std::monostate.
using StoredCell = std::variant<std::monostate, std::int64_t, double, std::string>;

// Arrays and objects inside one another deeper than this do not decode: no value the game
// saves comes close, and a bound keeps every later walk over the value shallow.
inline constexpr int kMaxSaveDepth = 64;

// -- Preferences
// The kind column for a value.
const char* PreferenceKind(const PreferenceStore::Value& value);
// The cell a value is written as.
StoredCell EncodePreference(const PreferenceStore::Value& value);
// The value a row holds, or nullopt when kind and cell do not make one (see above).
std::optional<PreferenceStore::Value> DecodePreference(std::string_view kind,
                                                       const StoredCell& cell);

// -- Saves
// The text a value is written as; invalid UTF-8 in strings becomes U+FFFD.
std::string EncodeSave(const nlohmann::json& value);
// The value a row holds, or nullopt when the text is not JSON or nests too deep.
std::optional<nlohmann::json> DecodeSave(std::string_view text);

}  // namespace engine
