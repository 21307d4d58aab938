#pragma once
// Glyph coverage: which characters of a text no face can draw in a given language.

#include <string_view>
#include <vector>

namespace engine {

class FontLibrary;

// The visible characters of a rich text that no loaded face provides once every character has
// gone to its face (and fallback), each once, in order of appearance. Spaces and control
// characters are ignored. Empty means the text renders without a missing glyph.
std::vector<char32_t> MissingGlyphs(FontLibrary& fonts, std::string_view text,
                                    std::string_view languageKey);

}  // namespace engine
