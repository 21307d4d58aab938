#include "engine/text/script.h"

#include <optional>

#include "engine/text/utf8.h"

namespace engine {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N>
bool InRanges(char32_t c, const Range (&ranges)[N]) {
    for (const Range& range : ranges) {
        if (c >= range.first && c <= range.last) return true;
    }
    return false;
}

constexpr Range kArabic[] = {
    {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x0870, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF},
};

constexpr Range kCjk[] = {
    {0x1100, 0x11FF}, {0x2E80, 0x2FFF}, {0x3000, 0x303F}, {0x3040, 0x30FF}, {0x3100, 0x31FF},
    {0x3200, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF},
    {0xF900, 0xFAFF}, {0xFE10, 0xFE1F}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF},
};

constexpr Range kCjkPunctuation[] = {
    {0x3000, 0x3004}, {0x3008, 0x3020}, {0x3030, 0x3030}, {0x30FB, 0x30FB}, {0xFE10, 0xFE1F},
    {0xFE30, 0xFE4F}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
};

constexpr Range kControl[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
};

// Punctuation, symbols and combining marks outside ASCII that belong to no script.
constexpr Range kCommon[] = {
    {0x00A0, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7},
    {0x0300, 0x036F}, {0x2000, 0x2BFF}, {0x2E00, 0x2E7F},
};

bool IsAsciiPunctuation(char32_t c) {
    return c < 0x80 && c > 0x20 && c != 0x7F && !(c >= '0' && c <= '9') &&
           !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
}

// The face a character asks for itself; empty for common characters, which borrow one.
std::optional<Face> OwnFace(char32_t c, const LanguageFaces& faces) {
    if (IsArabicScript(c)) return Face::Arabic;
    if (IsCjk(c)) return faces.cjk;
    if (IsCommon(c)) return std::nullopt;
    return faces.primary;
}

void FillBorrowedFaces(std::u32string_view text, const LanguageFaces& faces,
                       std::vector<Face>& out) {
    std::vector<std::optional<Face>> own(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        own[i] = OwnFace(text[i], faces);
    std::optional<Face> next;
    std::vector<std::optional<Face>> following(text.size());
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

bool IsArabicScript(char32_t c) {
    return InRanges(c, kArabic);
}
bool IsCjk(char32_t c) {
    return InRanges(c, kCjk);
}
bool IsCjkPunctuation(char32_t c) {
    return InRanges(c, kCjkPunctuation);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

bool IsDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

bool IsControl(char32_t c) {
    return InRanges(c, kControl);
}

bool IsCommon(char32_t c) {
    return c == ' ' || IsAsciiPunctuation(c) || IsControl(c) || InRanges(c, kCommon);
}

std::vector<Face> AssignFaces(std::u32string_view text, std::string_view languageKey,
                              const GlyphCheck& provides) {
    std::vector<Face> faces;
    FillBorrowedFaces(text, FacesForLanguage(languageKey), faces);
    if (!provides) return faces;
    const auto order = FallbackOrder(languageKey);
    for (std::size_t i = 0; i < text.size(); ++i) {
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
        if (runs.empty() || runs.back().face != faces[i]) runs.push_back({"", faces[i]});
        AppendUtf8(runs.back().text, codePoints[i]);
    }
    return runs;
}

}  // namespace engine
