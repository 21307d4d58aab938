#pragma once
// Typed keys of the two stores, and the one way to read and write them.
//
// Every value the game keeps between runs is defined once, in save_keys.h, as one of the keys
// below: its name, its type, the default a missing value reads as, and the values it may take.
// So no two readers can disagree about a default, and a stored value is checked wherever it is
// loaded: the stores are outside input (an old save, a damaged file, a hand edit).
//
// - Read() returns the stored value when it is inside the key's range. A missing value, or one
//   of another type, reads as the default, silently (a new game has none). A value outside the
//   range (NaN coins, a room state of 7, a time of day past midnight) reads as the default, or
//   as the nearest bound for a key that says Clamp, with one line on standard error naming the
//   key, the value and what is read instead. Nothing is written back: the owner's next write
//   replaces the bad value.
// - Write() stores a value; a value outside the range is a programming mistake (asserted).
// - Moments are stored in the engine's one text form (engine/platform/moment.h); text that does
//   not parse reads as missing, and each reader says what missing means (usually "now").
//
// Adding a key: define it in save_keys.h beside its neighbours with the default and range its
// rules give, and read and write it only through these functions, from the one component that
// owns it (the owner is named beside the key).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/moment.h"

namespace engine {
class PreferenceStore;
class SaveStore;
}  // namespace engine

namespace game {

// What a stored value outside its range reads as.
enum class OutOfRange {
    ReadDefault,  // the key's default
    Clamp,        // the nearest bound (a time of day past midnight reads as midnight)
};

// The values a stored number may take, and what it reads as otherwise.
template <class T>
struct ValueRule {
    T fallback;  // read when missing, and when out of range unless Clamp
    T min;       // inclusive
    T max;       // inclusive
    OutOfRange outOfRange = OutOfRange::ReadDefault;

    // Whether v is inside [min, max]; NaN never is.
    constexpr bool Holds(T v) const { return v >= min && v <= max; }
    // What an out-of-range v reads as.
    constexpr T Replacement(T v) const {
        if (outOfRange == OutOfRange::ReadDefault || v != v) return fallback;
        return v < min ? min : max;
    }
};

// An int or float of the preference store ("Coin", "GameTime").
template <class T>
struct PrefKey {
    std::string_view name;
    ValueRule<T> rule;
};

// A family of preference-store values named by a stem and a decimal number ("range2").
template <class T>
struct PrefFamily {
    std::string_view stem;
    ValueRule<T> rule;

    std::string Name(int number) const { return std::string(stem) + std::to_string(number); }
};

// A moment of the preference store ("offlineTime").
struct MomentKey {
    std::string_view name;
};

// A family of moments ("BuildTime12").
struct MomentFamily {
    std::string_view stem;

    std::string Name(int number) const { return std::string(stem) + std::to_string(number); }
};

// An int list or array of the save store, checked element by element.
struct ListKey {
    std::string_view name;
    ValueRule<int> element;         // each entry; a bad entry reads as element.fallback
    std::span<const int> fallback;  // the whole list when missing or not a list of ints
    std::size_t length = 0;         // 0: any length; else an array of exactly this length
};

// A bool array of the save store, of a fixed length, all false when missing or malformed.
struct FlagsKey {
    std::string_view name;
    std::size_t length;
};

// A family of records of the save store ("roomDetail3"); `isValid` (may be null) checks a
// loaded record, and one that fails reads as missing.
template <class T>
struct RecordFamily {
    std::string_view stem;
    bool (*isValid)(const T&) = nullptr;

    std::string Name(int number) const { return std::string(stem) + std::to_string(number); }
};

// A single record of the save store ("allTaskData").
template <class T>
struct RecordKey {
    std::string_view name;
    bool (*isValid)(const T&) = nullptr;
};

// --- Preference store ---
int Read(const engine::PreferenceStore& prefs, const PrefKey<int>& key);
float Read(const engine::PreferenceStore& prefs, const PrefKey<float>& key);
int Read(const engine::PreferenceStore& prefs, const PrefFamily<int>& key, int number);
void Write(engine::PreferenceStore& prefs, const PrefKey<int>& key, int value);
void Write(engine::PreferenceStore& prefs, const PrefKey<float>& key, float value);
void Write(engine::PreferenceStore& prefs, const PrefFamily<int>& key, int number, int value);
// Whether the store holds the key at all, in any type.
bool Has(const engine::PreferenceStore& prefs, const PrefKey<int>& key);

// Empty when missing or not in the stored form.
std::optional<engine::Moment> Read(const engine::PreferenceStore& prefs, const MomentKey& key);
std::optional<engine::Moment> Read(const engine::PreferenceStore& prefs, const MomentFamily& key,
                                   int number);
void Write(engine::PreferenceStore& prefs, const MomentKey& key, engine::Moment value);
void Write(engine::PreferenceStore& prefs, const MomentFamily& key, int number,
           engine::Moment value);

// --- Save store ---
std::vector<int> Read(const engine::SaveStore& save, const ListKey& key);
void Write(engine::SaveStore& save, const ListKey& key, const std::vector<int>& value);
std::vector<bool> Read(const engine::SaveStore& save, const FlagsKey& key);
void Write(engine::SaveStore& save, const FlagsKey& key, const std::vector<bool>& value);
bool Has(const engine::SaveStore& save, const ListKey& key);

// Says on standard error that a stored value was replaced: "stored "Coin" is nan, outside
// 0..3.40282e+38; reading 0". For the readers of records, which check their own fields.
void ReportReplaced(std::string_view key, std::string_view value, std::string_view range,
                    std::string_view reading);

}  // namespace game
