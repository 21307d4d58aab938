#include "engine/text/line_break.h"

#include "engine/text/script.h"

namespace engine {

namespace {

constexpr std::u32string_view kClosing =
    U"!),.:;?]}%’”‰′″‼⁇⁈⁉…‥"
    U"、。〉》」』】〕〗〙〛〞〟々〻ゝゞヽヾー・゠〜"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"！％），．：；？］｝｡｣､･ｰﾞﾟ～";

constexpr std::u32string_view kOpening = U"([{‘“«（［｛〈《「『【〔〖〘〚〝｢";

// Fullwidth digits and letters are written like Latin: no break inside a word of them.
bool IsFullwidthAlphanumeric(char32_t c) {
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A);
}

// Korean is written with spaces between words and reads best broken only there.
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

bool BreaksAround(char32_t c) {
    return IsCjk(c) && !IsFullwidthAlphanumeric(c) && !IsHangul(c) && !IsSpace(c);
}

}  // namespace

bool IsNoBreakBefore(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}
bool IsNoBreakAfter(char32_t c) {
    return kOpening.find(c) != std::u32string_view::npos;
}

std::vector<bool> BreakOpportunities(std::u32string_view text) {
    std::vector<bool> breaks(text.size(), false);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1];
        const char32_t after = text[i];
        if (IsSpace(after)) continue;
        if (IsSpace(before)) {
            breaks[i] = true;
            continue;
        }
        const bool cjk = BreaksAround(before) || BreaksAround(after);
        breaks[i] = cjk && !IsNoBreakBefore(after) && !IsNoBreakAfter(before);
    }
    return breaks;
}

}  // namespace engine
