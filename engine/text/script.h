#pragma once
// Script runs: which face draws each character, by its Unicode script and width (from ICU).
// SDL_ttf has no fallback of its own, so every string is cut into runs of one face before it is
// measured or drawn.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/face.h"

namespace engine {

// Spaces a line may break at, tabs included (not the no-break spaces).
bool IsSpace(char32_t c);
// Control and invisible format characters, drawn as nothing.
bool IsControl(char32_t c);

// Answers whether a face has a glyph for a character (FontLibrary::Provides).
using GlyphCheck = std::function<bool(Face, char32_t)>;

// One face per code point: Arabic to the Arabic face; Han, kana, Hangul and wide or fullwidth
// forms (CJK punctuation, "ＡＢＣ") to the language's CJK face; marks, spaces, punctuation and
// symbols to the face of the character before them (else after them); digits and the rest to
// the language's primary face. With provides, a character its face lacks moves to the first
// face in FallbackOrder that has it (and stays put when none has).
std::vector<Face> AssignFaces(std::u32string_view text, std::string_view languageKey,
                              const GlyphCheck& provides = {});

struct ScriptRun {
    std::string text;  // UTF-8
    Face face = Face::Latin;
};

// The text cut into maximal runs of one face, in logical order.
std::vector<ScriptRun> SplitScriptRuns(std::string_view text, std::string_view languageKey,
                                       const GlyphCheck& provides = {});

}  // namespace engine
