#pragma once
// Reading and writing the records of the save store through their typed keys (stored_value.h).
// A record that is missing, does not convert, or fails its key's check reads as empty; a
// failed check also says so in one line on standard error.

#include <optional>
#include <string>

#include "engine/store/save_store.h"
#include "game/core/stored_value.h"

namespace game {

namespace detail {

template <class T>
std::optional<T> LoadChecked(const engine::SaveStore& save, const std::string& name,
                             bool (*isValid)(const T&)) {
    if (!save.KeyExists(name)) return std::nullopt;
    std::optional<T> record;
    try {
        record = save.Load<nlohmann::json>(name, {}).template get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    if (isValid && !isValid(*record)) {
        ReportReplaced(name, "a record with fields out of range", "its checks", "no record");
        return std::nullopt;
    }
    return record;
}

}  // namespace detail

template <class T>
std::optional<T> Read(const engine::SaveStore& save, const RecordFamily<T>& key, int number) {
    return detail::LoadChecked(save, key.Name(number), key.isValid);
}

template <class T>
void Write(engine::SaveStore& save, const RecordFamily<T>& key, int number, const T& value) {
    save.Save(key.Name(number), value);
}

template <class T>
std::optional<T> Read(const engine::SaveStore& save, const RecordKey<T>& key) {
    return detail::LoadChecked(save, std::string(key.name), key.isValid);
}

template <class T>
void Write(engine::SaveStore& save, const RecordKey<T>& key, const T& value) {
    save.Save(key.name, value);
}

}  // namespace game
