#pragma once
// The ten interface languages: their index (the order every localized table is read in), the
// localization key of each and the suffix of the content fields written in it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kLanguageCount = 10;

// Localization keys, by language index.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageKeys = {
    "English", "Chinese",  "Arabic", "Id", "Portuguese", "Spanish", "ChineseTraditional",
    "Korean",  "Japanese", "German"};

// Suffixes of per-language content fields, by language index.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageSuffixes = {
    "en", "cn", "ar", "id", "pt", "es", "cnTW", "kr", "jp", "ger"};

// Each language's own name, as the settings page and the guide tip show it.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English", "简体中文", "بالعربية", "Indonesia", "Português",
    "Español", "繁體中文", "한국어",   "日本語",    "German"};

// A family of texts in every language: [language index][entry].
using LanguageTexts = std::array<std::vector<std::string>, kLanguageCount>;
// One text in every language.
using LanguageText = std::array<std::string, kLanguageCount>;

// Whether a language index reads the Chinese name lists (both Chinese scripts).
inline bool UsesChineseNames(int language) {
    return language == 1 || language == 6;
}

}  // namespace game
