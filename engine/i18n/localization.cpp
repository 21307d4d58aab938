#include "engine/i18n/localization.h"

#include <utility>

#include "engine/content/content_reader.h"

namespace engine {

void Localization::AddTable(const ContentReader& table,
                            std::map<std::string, std::string>& fileOfKey, Tables& tables) {
    // Keys come sorted, so each insertion is hinted at the end: a large table loads in
    // linear time.
    for (const std::string& key : table.Keys()) {
        const ContentReader entry = table.Object(key);
        const auto [earlier, isNew] = fileOfKey.emplace(key, entry.File());
        if (!isNew) table.Fail(key, "already defined in " + earlier->second);
        Entry& texts = tables.emplace_hint(tables.end(), key, Entry{})->second;
        for (const std::string& language : entry.Keys())
            texts.emplace_hint(texts.end(), language, entry.String(language));
    }
}

const std::string* Localization::TextIn(const Entry& entry, std::string_view language) {
    const auto found = entry.find(language);
    if (found == entry.end() || found->second.empty()) return nullptr;
    return &found->second;
}

void Localization::SetLanguage(std::string key) {
    language_ = std::move(key);
    changed_.Notify();
}

Result<std::size_t> Localization::LoadTables(const ContentLibrary& library,
                                             std::string_view folder) {
    Result<std::vector<std::string>> names = library.ListAssets(folder);
    if (!names) return names.Error();
    Tables tables;
    std::map<std::string, std::string> fileOfKey;
    try {
        for (const std::string& name : *names) {
            AddTable(ContentReader(library.LoadContentAsset(name).ValueOrThrow()), fileOfKey,
                     tables);
        }
    } catch (const ContentError& error) {
        return error;
    }
    tables_ = std::move(tables);
    changed_.Notify();
    return tables_.size();
}

void Localization::SetText(std::string_view key, std::string_view language, std::string text) {
    auto entry = tables_.find(key);
    if (entry == tables_.end()) entry = tables_.emplace(std::string(key), Entry{}).first;
    entry->second.insert_or_assign(std::string(language), std::move(text));
}

std::string Localization::Text(std::string_view key) const {
    const auto entry = tables_.find(key);
    if (entry == tables_.end()) return std::string(key);
    const std::string* text = language_.empty() ? nullptr : TextIn(entry->second, language_);
    if (!text) text = TextIn(entry->second, kFallbackLanguage);
    return text ? *text : std::string(key);
}

bool Localization::Has(std::string_view key) const {
    return tables_.contains(key);
}

std::vector<std::string> Localization::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(tables_.size());
    for (const auto& entry : tables_)
        keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> Localization::MissingEntries(
    const std::vector<std::string>& languages) const {
    std::vector<std::string> missing;
    for (const auto& [key, entry] : tables_) {
        for (const std::string& language : languages) {
            if (!TextIn(entry, language)) missing.push_back(key + ": " + language);
        }
    }
    return missing;
}

Subscription Localization::Subscribe(std::function<void()> onChange) {
    return changed_.Subscribe(std::move(onChange));
}

}  // namespace engine
