/*
 * Picks the device's language name from the locale in the environment. DeviceLanguageName takes
 * the first filled variable and passes it to LanguageNameForLocale, which splits it into parts.
 * The first part is looked up in a table, except for Chinese, where the later parts decide between
 * the two scripts.
 */
#include "engine/platform/device_language.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kLanguageCodes{{
    {"en", "English"},
    {"ar", "Arabic"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},
    {"pt", "Portuguese"},
    {"es", "Spanish"},
    {"ko", "Korean"},
    {"ja", "Japanese"},
    {"de", "German"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ru", "Russian"},
    {"nl", "Dutch"},
    {"tr", "Turkish"},
    {"th", "Thai"},
    {"vi", "Vietnamese"},
    {"pl", "Polish"},
}};

// Folds only A to Z, so the result does not depend on the process's C locale.
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// "zh_Hant_TW.UTF-8@euro" -> {"zh", "Hant", "TW"}: the codeset and the modifier are dropped.
std::vector<std::string_view> LocaleParts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string_view> parts;
    while (!locale.empty()) {
        // With no separator left, the whole rest is the last part. The parts are views into the
        // caller's text and must not outlive it.
        const std::size_t end = std::min(locale.find_first_of("_-"), locale.size());
        parts.push_back(locale.substr(0, end));
        locale.remove_prefix(std::min(end + 1, locale.size()));
    }
    return parts;
}

bool IsTraditionalChinese(const std::vector<std::string_view>& parts) {
    // Skips the language itself, so parts must not be empty; the caller has already returned for
    // that case.
    return std::ranges::any_of(parts.begin() + 1, parts.end(), [](std::string_view part) {
        return SameLetters(part, "TW") || SameLetters(part, "HK") || SameLetters(part, "MO") ||
               SameLetters(part.substr(0, 4), "Hant");
    });
}

}  // namespace

std::string LanguageNameForLocale(std::string_view locale) {
    const std::vector<std::string_view> parts = LocaleParts(locale);
    if (parts.empty()) return "Unknown";
    if (SameLetters(parts[0], "zh")) {
        return IsTraditionalChinese(parts) ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto* found = std::ranges::find_if(
        kLanguageCodes, [&](const auto& entry) { return SameLetters(parts[0], entry.first); });
    return std::string(found != kLanguageCodes.end() ? found->second : "Unknown");
}

std::string DeviceLanguageName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, but "C" does not: LC_ALL=C gives "Unknown" even when
        // LANG names a language.
        if (value != nullptr && *value != '\0') return LanguageNameForLocale(value);
    }
    return LanguageNameForLocale("");
}

}  // namespace engine
