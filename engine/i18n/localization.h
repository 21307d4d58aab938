#pragma once
// Localization: the interface language and the translation tables.
//
// The language is a key such as "English" or "ChineseTraditional", empty until set. Tables are
// the content assets in a folder (normally "i18n"), each an object of entries:
//   { "event.title.noise": { "English": "Too loud", "German": "Zu laut", ... }, ... }
// An entry's key is unique across all the files. Files are read straight into the tables as
// they are parsed, so a start with a large table builds no document. Text() falls back from the
// current language to English to the key itself, so a missing translation still shows something and
// is easy to spot; an empty string counts as missing. Localized labels subscribe to redraw
// themselves. Main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/content/result.h"
#include "engine/i18n/change_notice.h"
#include "engine/i18n/translation_tables.h"

namespace engine {

// The language every entry should have, and the one shown when the current one is missing.
inline constexpr std::string_view kFallbackLanguage = "English";

class Localization {
public:
    // -- Language
    // Makes `key` current and notifies every subscriber, even when it was current already.
    void SetLanguage(std::string key);
    const std::string& Language() const { return language_; }  // empty until first set

    // -- Tables
    // Replaces the tables with those of <root>/<folder>/*.json and notifies the subscribers;
    // returns the number of entries. On an error (malformed file, a text that is not a
    // string, a key in two files) the old tables stay and nobody is notified.
    Result<std::size_t> LoadTables(const ContentLibrary& library, std::string_view folder = "i18n");
    // Adds or replaces one text, without a notice: for tests and tools building tables in code.
    void SetText(std::string_view key, std::string_view language, std::string_view text);

    // -- Texts
    // The entry's text in the current language, else in English, else `key` itself.
    std::string Text(std::string_view key) const;
    bool Has(std::string_view key) const;   // whether the tables have an entry `key`
    std::vector<std::string> Keys() const;  // every entry's key, sorted
    // "key: Language" for each entry, in key order, that lacks one of `languages` (or has it
    // empty), in the order the languages are given.
    std::vector<std::string> MissingEntries(const std::vector<std::string>& languages) const;

    // -- Change notices
    // Calls onChange after every SetLanguage and table load until the token is dropped.
    [[nodiscard]] Subscription Subscribe(std::function<void()> onChange);

private:
    std::string language_;
    TranslationTables tables_;
    ChangeNotice changed_;
};

}  // namespace engine
