/*
 * Reads and writes typed values through one KeyedValues map. The getters share one template that
 * checks which type the variant holds, while setters and deletion also mark the key as changed for
 * the next commit.
 */
#include "engine/store/preference_store.h"

#include <utility>

namespace engine {

template <class T>
T PreferenceStore::Get(std::string_view key, T def) const {
    const Value* value = values_.Find(key);
    if (!value) return def;
    // Null when the variant holds another type: after SetInt("a", 3), GetFloat("a", 1.5f) returns
    // 1.5.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : def;
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    return Get(key, def);
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    return Get(key, def);
}

std::string PreferenceStore::GetString(std::string_view key, std::string def) const {
    return Get(key, std::move(def));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.Find(key) != nullptr;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Setting an equal value still marks the key changed.
    values_.Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    values_.Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    values_.Erase(key);
}

}  // namespace engine
