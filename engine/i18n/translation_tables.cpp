/*
 * Keeps each entry's texts as a run of slots in one shared array: the entry records where its run
 * starts and how long it is, and a slot points at bytes in the arena. Building by file opens an
 * entry and appends its texts at the array's end, while SetText can reach an older entry and moves
 * its run there when it must grow. A lookup hashes the key, finds the language's id and scans the
 * run.
 */
#include "engine/i18n/translation_tables.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace engine {

// Takes index 0 for kCodeFile, so the first AddFile returns 1.
TranslationTables::TranslationTables() : files_{"(set in code)"} {}

TranslationTables::FileId TranslationTables::AddFile(std::string name) {
    files_.push_back(std::move(name));
    return static_cast<FileId>(files_.size() - 1);
}

const std::string& TranslationTables::FileName(FileId file) const {
    assert(file < files_.size() && "a file id from AddFile");
    return files_[file];
}

std::optional<TranslationTables::LanguageId> TranslationTables::FindLanguage(
    std::string_view name) const {
    // The position in the list is the id, so names must not be removed or reordered while slots
    // refer to them.
    const auto found = std::find(languages_.begin(), languages_.end(), name);
    if (found == languages_.end()) return std::nullopt;
    return static_cast<LanguageId>(found - languages_.begin());
}

TranslationTables::LanguageId TranslationTables::Language(std::string_view name) {
    if (auto known = FindLanguage(name)) return *known;
    languages_.emplace_back(name);
    return static_cast<LanguageId>(languages_.size() - 1);
}

const std::string& TranslationTables::LanguageName(LanguageId language) const {
    assert(language < languages_.size() && "a language id from Language");
    return languages_[language];
}

std::optional<TranslationTables::FileId> TranslationTables::OpenEntry(std::string_view key,
                                                                      FileId file) {
    // On a duplicate, open_ stays on the entry opened before. The caller must not go on to
    // AddText, or the texts would join that entry.
    if (const auto earlier = entries_.find(key); earlier != entries_.end()) {
        return earlier->second.file;
    }
    // The run starts empty at the end: with 30 slots stored, first is 30, and the entry's texts
    // then fill 30, 31 and so on.
    const Entry entry{static_cast<std::uint32_t>(texts_.size()), 0, file};
    // The map's key is only a view, so it must point at the arena's copy and not at the caller's
    // string.
    open_ = &entries_.emplace(arena_.Keep(key), entry).first->second;
    return std::nullopt;
}

std::optional<std::size_t> TranslationTables::FindText(const Entry& entry,
                                                       LanguageId language) const {
    for (std::size_t i = entry.first; i < entry.first + entry.count; ++i) {
        if (texts_[i].language == language) return i;
    }
    return std::nullopt;
}

bool TranslationTables::OpenEntryHas(LanguageId language) const {
    assert(open_ && "OpenEntry first");
    return FindText(*open_, language).has_value();
}

TranslationTables::Text TranslationTables::MakeText(LanguageId language, std::string_view text) {
    assert(text.size() <= std::numeric_limits<std::uint32_t>::max() && "a text under 4 GB");
    const std::string_view kept = arena_.Keep(text);
    return Text{kept.data(), static_cast<std::uint32_t>(kept.size()), language};
}

void TranslationTables::AddText(LanguageId language, std::string_view text) {
    assert(!OpenEntryHas(language) && "one text per language");
    // Adding a slot for another entry through SetText while this one is open would break this, and
    // the run would then take in that entry's text.
    assert(open_->first + open_->count == texts_.size() && "texts of the open entry come last");
    texts_.push_back(MakeText(language, text));
    ++open_->count;
}

// An entry grows only at the end of texts_; its old slots stay unused.
void TranslationTables::MoveToEnd(Entry& entry) {
    if (entry.first + entry.count == texts_.size()) return;
    // Taken before the loop, since each push changes the size. A run of 2 at slot 4 in an array of
    // 10 is copied to 10 and 11, and first becomes 10. The text bytes stay where they are.
    const auto first = static_cast<std::uint32_t>(texts_.size());
    for (std::uint32_t i = 0; i < entry.count; ++i)
        texts_.push_back(texts_[entry.first + i]);
    entry.first = first;
}

void TranslationTables::SetText(std::string_view key, std::string_view language,
                                std::string_view text) {
    const LanguageId id = Language(language);
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        const Entry entry{static_cast<std::uint32_t>(texts_.size()), 0, kCodeFile};
        found = entries_.emplace(arena_.Keep(key), entry).first;
    }
    Entry& entry = found->second;
    if (const auto existing = FindText(entry, id)) {
        // The slot is reused, but the replaced bytes stay in the arena.
        texts_[*existing] = MakeText(id, text);
        return;
    }
    MoveToEnd(entry);
    texts_.push_back(MakeText(id, text));
    ++entry.count;
}

std::optional<std::string_view> TranslationTables::TextIn(std::string_view key,
                                                          std::string_view language) const {
    const auto entry = entries_.find(key);
    const std::optional<LanguageId> id = FindLanguage(language);
    if (entry == entries_.end() || !id) return std::nullopt;
    const std::optional<std::size_t> slot = FindText(entry->second, *id);
    // FindText still finds an empty text, so OpenEntryHas counts it as written although readers
    // get nothing.
    if (!slot || texts_[*slot].size == 0) return std::nullopt;
    return std::string_view(texts_[*slot].data, texts_[*slot].size);
}

std::vector<std::string_view> TranslationTables::SortedKeys() const {
    std::vector<std::string_view> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine
