#include "engine/text/breaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <cassert>
#include <memory>
#include <string>

namespace engine {

namespace {

struct IteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorCloser>;

// One iterator of each kind per thread: opening one loads its rules, and an iterator may not
// be shared between threads. The root locale gives Unicode's own rules.
UBreakIterator* IteratorOf(UBreakIteratorType type) {
    thread_local Iterator line;
    thread_local Iterator character;
    Iterator& iterator = type == UBRK_LINE ? line : character;
    if (!iterator) {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(ubrk_open(type, "", nullptr, 0, &status));
        assert(U_SUCCESS(status) && "ICU's break rules are part of its data library");
    }
    return iterator.get();
}

// Text as ICU reads it, UTF-16, with the code point index of every unit.
struct Utf16Text {
    std::u16string units;
    std::vector<std::size_t> codePointOf;
};

bool IsValidCodePoint(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

template <class StandIn>
Utf16Text ToUtf16(std::u32string_view text, StandIn standIn) {
    Utf16Text out;
    out.units.reserve(text.size());
    out.codePointOf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = IsValidCodePoint(text[i]) ? standIn(text[i]) : 0xFFFD;
        if (U_IS_BMP(c)) {
            out.units.push_back(static_cast<char16_t>(c));
        } else {
            out.units.push_back(U16_LEAD(c));
            out.units.push_back(U16_TRAIL(c));
            out.codePointOf.push_back(i);
        }
        out.codePointOf.push_back(i);
    }
    return out;
}

// at[i] is true when the iterator finds a boundary just before text[i].
template <class StandIn>
std::vector<bool> Boundaries(UBreakIteratorType type, std::u32string_view text, StandIn standIn) {
    std::vector<bool> at(text.size(), false);
    UBreakIterator* iterator = IteratorOf(type);
    if (text.empty() || iterator == nullptr) return at;
    const Utf16Text utf16 = ToUtf16(text, standIn);
    const auto length = static_cast<std::int32_t>(utf16.units.size());
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, utf16.units.data(), length, &status);
    if (U_FAILURE(status)) return at;
    for (std::int32_t b = ubrk_first(iterator); b != UBRK_DONE && b < length;
         b = ubrk_next(iterator)) {
        at[utf16.codePointOf[b]] = true;
    }
    // The iterator must not keep pointing into the text about to be freed.
    ubrk_setText(iterator, u"", 0, &status);
    return at;
}

// The character ICU is shown instead of c, so that its own rules break our way: Hangul and
// fullwidth letters as Latin letters, fullwidth digits as digits.
char32_t LineBreakStandIn(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    if (uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HANGUL) return U'a';
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    if (width != U_EA_FULLWIDTH) return c;
    if (u_isdigit(static_cast<UChar32>(c))) return U'0';
    if (u_isalpha(static_cast<UChar32>(c))) return U'a';
    return c;
}

}  // namespace

std::vector<bool> BreakOpportunities(std::u32string_view text) {
    std::vector<bool> breaks = Boundaries(UBRK_LINE, text, LineBreakStandIn);
    if (!breaks.empty()) breaks[0] = false;
    return breaks;
}

std::vector<bool> GraphemeStarts(std::u32string_view text) {
    std::vector<bool> starts = Boundaries(UBRK_CHARACTER, text, [](char32_t c) { return c; });
    if (!starts.empty()) starts[0] = true;
    return starts;
}

}  // namespace engine
