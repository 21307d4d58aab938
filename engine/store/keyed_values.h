#pragma once
// KeyedValues: the values of one store by key, plus the keys changed since the last commit.
// Both stores keep their values in one of these; the Store writes Changed() to disk.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class V>
class KeyedValues {
public:
    using KeySet = std::set<std::string, std::less<>>;

    // The value under key, or null when missing. Pitfall: the pointer dies when the key changes.
    const V* Find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    // Stores value under key, replacing any value, and marks the key changed.
    void Set(std::string_view key, V value) {
        values_.insert_or_assign(std::string(key), std::move(value));
        changed_.emplace(key);
    }
    // Removes key and marks it changed; nothing happens when it is missing.
    void Erase(std::string_view key) {
        auto it = values_.find(key);
        if (it == values_.end()) return;
        values_.erase(it);
        changed_.emplace(key);
    }
    bool Empty() const { return values_.empty(); }
    // Adds a value read from disk: it is already stored, so it is not a change.
    void Restore(std::string key, V value) {
        values_.insert_or_assign(std::move(key), std::move(value));
    }
    // Keys set or erased since ClearChanged(); a key whose value is gone was erased.
    const KeySet& Changed() const { return changed_; }
    void ClearChanged() { changed_.clear(); }

private:
    std::map<std::string, V, std::less<>> values_;
    KeySet changed_;
};

}  // namespace engine
