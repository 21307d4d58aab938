#pragma once
// FormatText: fills a translated sentence's places, "{0}", "{1}", ..., with values.
//
// Translations move the places around ("{0} left" / "剩余 {0}"), so formats name them by index.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// `pattern` with each "{n}" replaced by args[n]. A place with no such argument, and any other
// brace text ("{x}", "{", "{}"), stays as written; inserted values are not scanned again.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> args);

}  // namespace engine
