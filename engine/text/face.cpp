/*
 * Holds the fixed choices that tie a language to its faces and a face to its font family and
 * shaping script. FacesForLanguage looks a key up in one table, and FallbackOrder extends that
 * answer to a full ranking of the faces. Everything here is constant data or computed from the
 * arguments, so calls may come in any order.
 */
#include "engine/text/face.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

struct LanguageEntry {
    std::string_view key;
    LanguageFaces faces;
};

// The first row doubles as the answer for unknown keys, so English has to stay on top. Keys are
// compared exactly, case included.
constexpr LanguageEntry kLanguages[] = {
    {"English", {Face::Latin, Face::CjkSimplified, Direction::LeftToRight}},
    {"Chinese", {Face::CjkSimplified, Face::CjkSimplified, Direction::LeftToRight}},
    {"Arabic", {Face::Latin, Face::CjkSimplified, Direction::RightToLeft}},
    {"Id", {Face::Latin, Face::CjkSimplified, Direction::LeftToRight}},
    {"Portuguese", {Face::Latin, Face::CjkSimplified, Direction::LeftToRight}},
    {"Spanish", {Face::Latin, Face::CjkSimplified, Direction::LeftToRight}},
    {"ChineseTraditional", {Face::CjkTraditional, Face::CjkTraditional, Direction::LeftToRight}},
    {"Korean", {Face::CjkKorean, Face::CjkKorean, Direction::LeftToRight}},
    {"Japanese", {Face::CjkJapanese, Face::CjkJapanese, Direction::LeftToRight}},
    {"German", {Face::Latin, Face::CjkSimplified, Direction::LeftToRight}},
};

}  // namespace

std::string_view FaceFamily(Face face) {
    switch (face) {
        case Face::Latin:
            return "Noto Sans";
        case Face::Arabic:
            return "Noto Sans Arabic";
        case Face::CjkSimplified:
            return "Noto Sans CJK SC";
        case Face::CjkTraditional:
            return "Noto Sans CJK TC";
        case Face::CjkJapanese:
            return "Noto Sans CJK JP";
        case Face::CjkKorean:
            return "Noto Sans CJK KR";
    }
    assert(false && "unknown face");
    return "";
}

// Each face has a single script, whatever it draws: Han characters in the Japanese face are also
// shaped as Kana.
const char* FaceScript(Face face) {
    switch (face) {
        case Face::Latin:
            return "Latn";
        case Face::Arabic:
            return "Arab";
        case Face::CjkKorean:
            return "Hang";
        case Face::CjkJapanese:
            return "Kana";
        case Face::CjkSimplified:
        case Face::CjkTraditional:
            return "Hani";
    }
    assert(false && "unknown face");
    return "Zyyy";
}

LanguageFaces FacesForLanguage(std::string_view languageKey) {
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.key == languageKey) return entry.faces;
    }
    return kLanguages[0].faces;
}

std::array<Face, kFaceCount> FallbackOrder(std::string_view languageKey) {
    const LanguageFaces faces = FacesForLanguage(languageKey);
    // The language's two faces come first, then all six, so every face appears at least once and
    // the repeats drop out below. Japanese gives CjkJapanese, Latin, Arabic, CjkSimplified,
    // CjkTraditional, CjkKorean.
    const Face wanted[] = {faces.primary,     faces.cjk,           Face::Latin,
                           Face::Arabic,      Face::CjkSimplified, Face::CjkTraditional,
                           Face::CjkJapanese, Face::CjkKorean};
    std::array<Face, kFaceCount> order{};
    int count = 0;
    for (Face face : wanted) {
        const auto end = order.begin() + count;
        // Only the filled part is searched: the unfilled entries are zero, which equals
        // Face::Latin, and would make Latin look already present.
        if (std::find(order.begin(), end, face) == end) order[count++] = face;
    }
    assert(count == kFaceCount);
    return order;
}

}  // namespace engine
