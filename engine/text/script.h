#pragma once
// Script runs: which face draws each character. SDL_ttf has no fallback of its own, so every
// string is cut into runs of one face before it is measured or drawn.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/face.h"

namespace engine {

// Character classes, as far as the ten languages need them (not the whole of Unicode).
bool IsArabicScript(char32_t c);    // Arabic letters, marks, digits and punctuation
bool IsCjk(char32_t c);             // Han, Kana, Hangul, CJK punctuation, fullwidth forms
bool IsCjkPunctuation(char32_t c);  // CJK symbols and punctuation, fullwidth punctuation
bool IsSpace(char32_t c);           // spaces a line may break at (not the no-break space)
bool IsDigit(char32_t c);           // ASCII and Arabic-Indic digits
bool IsControl(char32_t c);         // control and invisible format characters
// Spaces, punctuation, symbols and marks: they take the face of their neighbours.
bool IsCommon(char32_t c);

// Answers whether a face has a glyph for a character (FontLibrary::Provides).
using GlyphCheck = std::function<bool(Face, char32_t)>;

// One face per code point: Arabic letters to the Arabic face, CJK to the language's CJK face,
// common characters to the face of the character before them (else after them), the rest to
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
