/*
 * Replaces places such as {0} in a pattern with the arguments they number, in one pass that never
 * rescans inserted text, and copies a brace that names no argument unchanged.
 */
#include "engine/i18n/format_text.h"

#include <charconv>

namespace engine {

namespace {

// The argument that the place at the start of `text` ("{12}...") names, and the place's length.
struct Place {
    const std::string* arg = nullptr;
    std::size_t length = 0;
};

// The pointer returned refers to the caller's argument list, which copying an initializer_list
// does not duplicate.
Place PlaceAt(std::string_view text, std::initializer_list<std::string> args) {
    const std::size_t close = text.find('}');
    if (close == std::string_view::npos || close == 1) return {};
    const char* first = text.data() + 1;
    const char* last = text.data() + close;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(first, last, index);
    // The digits must fill the braces: "{1x}" stops early, and "{-1}" fails because an unsigned
    // index takes no sign.
    if (error != std::errc() || end != last || index >= args.size()) return {};
    return {args.begin() + index, close + 1};
}

}  // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) break;
        text.append(pattern.substr(at, open - at));
        const Place place = PlaceAt(pattern.substr(open), args);
        if (place.arg) {
            text += *place.arg;
            at = open + place.length;
        } else {
            // Steps over this brace only, so "{{0}" gives "{" followed by argument 0.
            text += '{';
            at = open + 1;
        }
    }
    text.append(pattern.substr(at));
    return text;
}

}  // namespace engine
