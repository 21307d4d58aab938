/*
 * Picks a face for each code point and cuts text into runs that share one. A character's script
 * and width decide first, those left undecided borrow from a neighbour, and the optional glyph
 * check then moves single characters to a fallback face. The check comes last, so borrowed faces
 * are tested too and a fallback never spreads to the neighbours.
 */
#include "engine/text/script.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <optional>

#include "engine/text/utf8.h"

namespace engine {

namespace {

// Wide or fullwidth as East Asian text sets it; emoji are wide too but no CJK face draws them.
bool IsWide(UChar32 c) {
    const auto width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return (width == U_EA_WIDE || width == U_EA_FULLWIDTH) &&
           !u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION);
}

// The face a character asks for itself; empty for marks and common characters, which borrow
// one from their neighbours.
std::optional<Face> OwnFace(char32_t character, const LanguageFaces& faces) {
    const auto c = static_cast<UChar32>(character);
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(c, &status)) {
        case USCRIPT_ARABIC:
            return Face::Arabic;
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA:
        case USCRIPT_HANGUL:
        case USCRIPT_BOPOMOFO:
            return faces.cjk;
        case USCRIPT_INHERITED:
            return std::nullopt;
        case USCRIPT_COMMON:
            // Width is tested before digits, so a fullwidth "１" takes the CJK face while an
            // ordinary "1" takes the primary one.
            if (IsWide(c)) return faces.cjk;
            if (u_isdigit(c)) return faces.primary;
            return std::nullopt;
        default:
            // A fullwidth "Ａ" has the Latin script, so only its width sends it to the CJK face.
            return IsWide(c) ? faces.cjk : faces.primary;
    }
}

// Looks back first, then ahead, then settles for the primary face. An opening bracket at the start
// of an Arabic text has nothing before it and takes the Arabic face after it.
void FillBorrowedFaces(std::u32string_view text, const LanguageFaces& faces,
                       std::vector<Face>& out) {
    std::vector<std::optional<Face>> own(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        own[i] = OwnFace(text[i], faces);
    std::optional<Face> next;
    std::vector<std::optional<Face>> following(text.size());
    // Walks backwards so that next is the nearest face to the right; it is stored before the
    // character's own face replaces it.
    for (std::size_t i = text.size(); i-- > 0;) {
        following[i] = next;
        if (own[i]) next = own[i];
    }
    std::optional<Face> previous;
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (own[i]) previous = own[i];
        out[i] = own[i].value_or(previous.value_or(following[i].value_or(faces.primary)));
    }
}

}  // namespace

bool IsSpace(char32_t c) {
    return u_isWhitespace(static_cast<UChar32>(c));
}

bool IsControl(char32_t c) {
    const auto u = static_cast<UChar32>(c);
    return u_charType(u) == U_CONTROL_CHAR ||
           u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::vector<Face> AssignFaces(std::u32string_view text, std::string_view languageKey,
                              const GlyphCheck& provides) {
    std::vector<Face> faces;
    FillBorrowedFaces(text, FacesForLanguage(languageKey), faces);
    if (!provides) return faces;
    const auto order = FallbackOrder(languageKey);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Control characters draw nothing, so moving one to another face would only split a run.
        if (IsControl(text[i]) || provides(faces[i], text[i])) continue;
        for (Face face : order) {
            if (provides(face, text[i])) {
                faces[i] = face;
                break;
            }
        }
    }
    return faces;
}

std::vector<ScriptRun> SplitScriptRuns(std::string_view text, std::string_view languageKey,
                                       const GlyphCheck& provides) {
    const std::u32string codePoints = DecodeUtf8(text);
    const std::vector<Face> faces = AssignFaces(codePoints, languageKey, provides);
    std::vector<ScriptRun> runs;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        // A text in one face gives one run, and an empty text gives none.
        if (runs.empty() || runs.back().face != faces[i]) runs.push_back({"", faces[i]});
        AppendUtf8(runs.back().text, codePoints[i]);
    }
    return runs;
}

}  // namespace engine
