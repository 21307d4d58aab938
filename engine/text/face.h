#pragma once
// Faces and languages: which Noto face draws which script in each of the ten languages.

#include <array>
#include <string_view>

namespace engine {

// The faces text is drawn with; each has a regular and a bold file.
enum class Face { Latin, Arabic, CjkSimplified, CjkTraditional, CjkJapanese, CjkKorean };
inline constexpr int kFaceCount = 6;

// Reading direction of a paragraph or of one run.
enum class Direction { LeftToRight, RightToLeft };

// The fontconfig family of a face, e.g. "Noto Sans CJK JP".
std::string_view FaceFamily(Face face);
// The four-letter script a face's runs are shaped with; "Arab" is what makes letters join.
const char* FaceScript(Face face);

struct LanguageFaces {
    Face primary = Face::Latin;               // Latin letters, digits and anything without a face
    Face cjk = Face::CjkSimplified;           // Han, Kana, Hangul and CJK punctuation
    Direction base = Direction::LeftToRight;  // direction of every paragraph
};

// The faces of a language key ("Japanese", "Arabic", ...); an unknown key reads as English.
LanguageFaces FacesForLanguage(std::string_view languageKey);
// Every face in the order a character the chosen face lacks looks for another: the language's
// own faces first, so a fallback keeps the language's look where it can.
std::array<Face, kFaceCount> FallbackOrder(std::string_view languageKey);

}  // namespace engine
