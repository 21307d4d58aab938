/*
 * Connects the typed keys to the two stores: a key supplies the name and the rule, the store
 * supplies the raw value, and numbers pass through one check that reports and replaces what lies
 * outside the rule. Moments go through the engine's text form instead, and lists are checked for
 * length first, then entry by entry. A replacement lives only in the returned value, so the same
 * bad entry is reported again at the next read until its owner writes.
 */
#include "game/core/stored_value.h"

#include <cassert>
#include <iostream>
#include <sstream>

#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"

namespace game {

namespace {

template <class T>
std::string Text(T value) {
    // A stream prints a float with six significant digits by default, so this text suits a message
    // but would lose precision if it were stored.
    std::ostringstream out;
    out << value;
    return out.str();
}

template <class T>
std::string RangeText(const ValueRule<T>& rule) {
    return Text(rule.min) + ".." + Text(rule.max);
}

// The value as the game reads it, saying so when it had to be replaced.
template <class T>
T Checked(std::string_view name, T value, const ValueRule<T>& rule) {
    // NaN fails both comparisons in Holds, so it lands below and reads as the fallback even under
    // Clamp. With a range of 1..4, a stored 7 reads as 4 under Clamp and as the fallback
    // otherwise.
    if (rule.Holds(value)) return value;
    const T replacement = rule.Replacement(value);
    ReportReplaced(name, Text(value), RangeText(rule), Text(replacement));
    return replacement;
}

int ReadInt(const engine::PreferenceStore& prefs, std::string_view name,
            const ValueRule<int>& rule) {
    // A missing key leaves before the check, so a new game prints nothing. The fallback given to
    // GetInt below does pass through the check, so it has to lie inside its own range.
    if (!prefs.HasKey(name)) return rule.fallback;
    return Checked(name, prefs.GetInt(name, rule.fallback), rule);
}

std::optional<engine::Moment> ReadMoment(const engine::PreferenceStore& prefs,
                                         std::string_view name) {
    return engine::ParseMoment(prefs.GetString(name, ""));
}

}  // namespace

void ReportReplaced(std::string_view key, std::string_view value, std::string_view range,
                    std::string_view reading) {
    std::cerr << "tenant-tower: stored \"" << key << "\" is " << value << ", outside " << range
              << "; reading " << reading << "\n";
}

int Read(const engine::PreferenceStore& prefs, const PrefKey<int>& key) {
    return ReadInt(prefs, key.name, key.rule);
}

float Read(const engine::PreferenceStore& prefs, const PrefKey<float>& key) {
    if (!prefs.HasKey(key.name)) return key.rule.fallback;
    return Checked(key.name, prefs.GetFloat(key.name, key.rule.fallback), key.rule);
}

int Read(const engine::PreferenceStore& prefs, const PrefFamily<int>& key, int number) {
    // The string made by Name lives until the whole return expression is done, so the view that
    // ReadInt holds stays valid. Stem "range" and number 2 give "range2".
    return ReadInt(prefs, key.Name(number), key.rule);
}

void Write(engine::PreferenceStore& prefs, const PrefKey<int>& key, int value) {
    // With NDEBUG defined the assertion is gone and the value is stored as given; the check in
    // Read is then what catches it.
    assert(key.rule.Holds(value) && "a value outside its key's range");
    prefs.SetInt(key.name, value);
}

void Write(engine::PreferenceStore& prefs, const PrefKey<float>& key, float value) {
    assert(key.rule.Holds(value) && "a value outside its key's range");
    prefs.SetFloat(key.name, value);
}

void Write(engine::PreferenceStore& prefs, const PrefFamily<int>& key, int number, int value) {
    assert(key.rule.Holds(value) && "a value outside its key's range");
    prefs.SetInt(key.Name(number), value);
}

bool Has(const engine::PreferenceStore& prefs, const PrefKey<int>& key) {
    return prefs.HasKey(key.name);
}

std::optional<engine::Moment> Read(const engine::PreferenceStore& prefs, const MomentKey& key) {
    return ReadMoment(prefs, key.name);
}

std::optional<engine::Moment> Read(const engine::PreferenceStore& prefs, const MomentFamily& key,
                                   int number) {
    return ReadMoment(prefs, key.Name(number));
}

void Write(engine::PreferenceStore& prefs, const MomentKey& key, engine::Moment value) {
    prefs.SetString(key.name, engine::FormatMoment(value));
}

void Write(engine::PreferenceStore& prefs, const MomentFamily& key, int number,
           engine::Moment value) {
    prefs.SetString(key.Name(number), engine::FormatMoment(value));
}

std::vector<int> Read(const engine::SaveStore& save, const ListKey& key) {
    const std::vector<int> fallback(key.fallback.begin(), key.fallback.end());
    std::vector<int> list = save.Load(key.name, fallback);
    // A wrong length drops the whole list, good entries included: 3 stored entries for a length of
    // 4 give the default. That default is returned unchecked, so its own length must fit the key.
    if (key.length != 0 && list.size() != key.length) {
        ReportReplaced(key.name, std::to_string(list.size()) + " entries",
                       std::to_string(key.length) + " entries", "the default");
        return fallback;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A bad entry is replaced by the element rule's value, not by the entry at the same index
        // of the default list, and its neighbours are kept. The index goes into the reported name,
        // as in "name[2]".
        list[i] =
            Checked(std::string(key.name) + "[" + std::to_string(i) + "]", list[i], key.element);
    }
    return list;
}

void Write(engine::SaveStore& save, const ListKey& key, const std::vector<int>& value) {
    assert((key.length == 0 || value.size() == key.length) && "an array of another length");
    // The loop variable is used only inside the assertion, so without the attribute a build with
    // NDEBUG could warn that it is unused.
    for ([[maybe_unused]] int v : value)
        assert(key.element.Holds(v) && "an entry outside its key's range");
    save.Save(key.name, value);
}

std::vector<bool> Read(const engine::SaveStore& save, const FlagsKey& key) {
    // Built at the key's length, so a missing key passes the length test below and stays silent,
    // while a stored array of another size is reported.
    const std::vector<bool> fallback(key.length, false);
    std::vector<bool> flags = save.Load(key.name, fallback);
    if (flags.size() == key.length) return flags;
    ReportReplaced(key.name, std::to_string(flags.size()) + " entries",
                   std::to_string(key.length) + " entries", "all false");
    return fallback;
}

void Write(engine::SaveStore& save, const FlagsKey& key, const std::vector<bool>& value) {
    assert(value.size() == key.length && "an array of another length");
    save.Save(key.name, value);
}

bool Has(const engine::SaveStore& save, const ListKey& key) {
    return save.KeyExists(key.name);
}

}  // namespace game
