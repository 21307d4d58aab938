/*
 * Checks a resource name as plain text, one '/'-separated segment at a time, and reports the first
 * problem found, with helpers that make odd bytes readable in messages.
 */
#include "engine/content/resource_name.h"

#include <cstdio>

namespace engine {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// The character as an author can read it in a message, control bytes as \xNN.
std::string Shown(char c) {
    // char may be signed; without the cast a byte such as 0xC3 would be negative and print as
    // \xFFFFFFC3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) return std::string(1, c);
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

std::optional<std::string> SegmentProblem(std::string_view segment) {
    if (segment.empty()) return "empty segment";
    if (segment == ".") return "'.' segment is not allowed";
    // Searches the whole segment, so "a..b" is refused as well, while "a.b" passes.
    if (segment.find("..") != std::string_view::npos) return "'..' is not allowed";
    for (char c : segment) {
        if (!IsNameChar(c)) return "character '" + Shown(c) + "' is not allowed";
    }
    return std::nullopt;
}

}  // namespace

std::string PrintableName(std::string_view name) {
    std::string text;
    for (char c : name)
        text += Shown(c);
    return text;
}

std::optional<std::string> ResourceNameProblem(std::string_view name) {
    if (name.empty()) return "empty name";
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // Without a further slash the length is huge and substr cuts it to the rest of the name.
        const std::string_view segment = name.substr(start, slash - start);
        if (auto problem = SegmentProblem(segment)) return problem;
        if (slash == std::string_view::npos) return std::nullopt;
        // After a trailing slash, as in "Sound/", this is the end of the name, and the next round
        // reports an empty segment.
        start = slash + 1;
    }
}

}  // namespace engine
