#pragma once
// TranslationTables: every entry's texts by language, built once at load and then read.
//
// Sized for tables of hundreds of thousands of entries in ten languages: keys and texts are
// kept once each in an arena, a language name once for all entries, and an entry's texts lie
// side by side. Entries are built one at a time (OpenEntry, then AddText for each language);
// each remembers the file it came from, so a key written twice can name both files.
// An empty text counts as missing when read. Move-only; a move keeps every view valid.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/string_arena.h"

namespace engine {

class TranslationTables {
public:
    using FileId = std::uint32_t;
    using LanguageId = std::uint32_t;

    TranslationTables();
    TranslationTables(TranslationTables&&) = default;
    TranslationTables& operator=(TranslationTables&&) = default;

    // -- Building
    FileId AddFile(std::string name);       // as errors show it
    static constexpr FileId kCodeFile = 0;  // the file of entries made by SetText
    const std::string& FileName(FileId file) const;
    LanguageId Language(std::string_view name);  // the same id for the same name, always
    const std::string& LanguageName(LanguageId language) const;
    // Starts the entry `key`, written in `file`. When an entry has that key already, nothing
    // changes and its file is returned.
    std::optional<FileId> OpenEntry(std::string_view key, FileId file);
    // Whether the entry being built has a text in `language` yet.
    bool OpenEntryHas(LanguageId language) const;
    // Adds a text to the entry being built; asserts it has none in that language.
    void AddText(LanguageId language, std::string_view text);
    // Adds or replaces one text, making the entry when needed: for tables built in code.
    void SetText(std::string_view key, std::string_view language, std::string_view text);

    // -- Reading
    std::size_t Size() const { return entries_.size(); }
    bool Has(std::string_view key) const { return entries_.contains(key); }
    // The entry's text in `language`; empty when the entry, the text or both are missing.
    std::optional<std::string_view> TextIn(std::string_view key, std::string_view language) const;
    std::vector<std::string_view> SortedKeys() const;

private:
    struct Text {
        const char* data;  // in arena_
        std::uint32_t size;
        LanguageId language;
    };
    struct Entry {
        std::uint32_t first;  // of its texts in texts_
        std::uint32_t count;
        FileId file;
    };

    std::optional<LanguageId> FindLanguage(std::string_view name) const;
    // The index in texts_ of the entry's text in `language`, if it has one.
    std::optional<std::size_t> FindText(const Entry& entry, LanguageId language) const;
    Text MakeText(LanguageId language, std::string_view text);
    void MoveToEnd(Entry& entry);

    StringArena arena_;
    std::vector<std::string> files_;
    std::vector<std::string> languages_;
    std::unordered_map<std::string_view, Entry> entries_;  // keys in arena_
    std::vector<Text> texts_;
    Entry* open_ = nullptr;  // in entries_; node addresses survive rehashing and moves
};

}  // namespace engine
