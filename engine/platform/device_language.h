#pragma once
// Device language: the language the player's system is set to, by name.
//
// Names: "English", "ChineseSimplified", "ChineseTraditional", "Arabic", "Indonesian",
// "Portuguese", "Spanish", "Korean", "Japanese", "German", "French", "Italian", "Russian",
// "Dutch", "Turkish", "Thai", "Vietnamese", "Polish", and "Unknown" for anything else.
// Pitfall: the game picks its language by looking for its language keys inside these names,
// so renaming one changes which language a device starts in.

#include <string>
#include <string_view>

namespace engine {

// The language name of a POSIX locale such as "zh_TW.UTF-8", "pt_BR", "de" or "sr_RS@latin".
// Chinese is traditional for Taiwan, Hong Kong, Macau and the Hant script, else simplified.
// "C", "POSIX" and an empty locale are "Unknown".
std::string LanguageNameForLocale(std::string_view locale);

// The language name of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::string DeviceLanguageName();

}  // namespace engine
