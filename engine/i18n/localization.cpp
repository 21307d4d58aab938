/*
 * Answers text lookups from one language and one set of tables. A load fills a separate set and
 * swaps it in after the last file has been read, so lookups see the old set or the new one, not a
 * mixture.
 */
#include "engine/i18n/localization.h"

#include <utility>

#include "engine/i18n/translation_file.h"

namespace engine {

void Localization::SetLanguage(std::string key) {
    // Stored before the notice, so a callback that calls Text() already reads the new language.
    language_ = std::move(key);
    changed_.Notify();
}

Result<std::size_t> Localization::LoadTables(const ContentLibrary& library,
                                             std::string_view folder) {
    Result<std::vector<std::string>> names = library.ListAssets(folder);
    if (!names) return names.Error();
    // One local set takes all the files, which is how a key repeated in a later file is caught. An
    // early return simply drops it.
    TranslationTables tables;
    for (const std::string& name : *names) {
        Result<std::vector<ContentText>> files = library.LoadAssetTexts(name);
        if (!files) return files.Error();
        for (const ContentText& file : *files) {
            if (auto error = ReadTranslationFile(file, tables)) return *std::move(error);
        }
    }
    tables_ = std::move(tables);
    changed_.Notify();
    return tables_.Size();
}

void Localization::SetText(std::string_view key, std::string_view language, std::string_view text) {
    tables_.SetText(key, language, text);
}

std::string Localization::Text(std::string_view key) const {
    std::optional<std::string_view> text;
    if (!language_.empty()) text = tables_.TextIn(key, language_);
    if (!text) text = tables_.TextIn(key, kFallbackLanguage);
    // The view points into the tables or at the caller's key, so the copy lets the result outlive
    // both.
    return std::string(text.value_or(key));
}

bool Localization::Has(std::string_view key) const {
    return tables_.Has(key);
}

std::vector<std::string> Localization::Keys() const {
    const std::vector<std::string_view> sorted = tables_.SortedKeys();
    return {sorted.begin(), sorted.end()};
}

std::vector<std::string> Localization::MissingEntries(
    const std::vector<std::string>& languages) const {
    std::vector<std::string> missing;
    for (std::string_view key : tables_.SortedKeys()) {
        for (const std::string& language : languages) {
            if (!tables_.TextIn(key, language))
                missing.push_back(std::string(key) + ": " + language);
        }
    }
    return missing;
}

Subscription Localization::Subscribe(std::function<void()> onChange) {
    return changed_.Subscribe(std::move(onChange));
}

}  // namespace engine
