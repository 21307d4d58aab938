#include "engine/text/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <cassert>
#include <numeric>
#include <type_traits>

namespace engine {

static_assert(std::is_same_v<FriBidiCharType, std::uint32_t>);
static_assert(std::is_same_v<FriBidiLevel, std::int8_t>);

namespace {

bool IsSign(char32_t c) {
    return c == U'+' || c == U'-' || c == U'\u2212';
}

bool IsNumber(FriBidiCharType type) {
    return type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_AN;
}

// What a number may follow for a sign before it to be the number's own: nothing, a space or
// punctuation, never a letter or digit ("a-5" and "5-3" keep their hyphen or minus).
bool MayPrecedeNumber(FriBidiCharType type) {
    return type == FRIBIDI_TYPE_WS || type == FRIBIDI_TYPE_ON || type == FRIBIDI_TYPE_SS ||
           type == FRIBIDI_TYPE_BS;
}

void JoinSigns(std::u32string_view text, std::vector<FriBidiCharType>& types) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const bool startsNumber = i == 0 || MayPrecedeNumber(types[i - 1]);
        if (IsSign(text[i]) && startsNumber && IsNumber(types[i + 1])) types[i] = types[i + 1];
    }
}

// Percent, degree and currency signs (class ET) touching a number, on either side.
void JoinTerminators(std::vector<FriBidiCharType>& types) {
    const std::size_t n = types.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsNumber(types[i])) continue;
        for (std::size_t j = i; j-- > 0 && types[j] == FRIBIDI_TYPE_ET;)
            types[j] = types[i];
        for (std::size_t j = i + 1; j < n && types[j] == FRIBIDI_TYPE_ET; ++j)
            types[j] = types[i];
    }
}

// A number keeps its sign and its percent or currency signs: they take the class of its digits.
// Unicode joins them only to European numbers, and digits after an Arabic letter are Arabic
// numbers to it, so "+25%" in Arabic would show its signs on the far sides of the digits.
void JoinNumbers(std::u32string_view text, std::vector<FriBidiCharType>& types) {
    JoinSigns(text, types);
    JoinTerminators(types);
}

FriBidiParType ParagraphType(Direction base) {
    return base == Direction::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
}

FriBidiLevel BaseLevel(Direction base) {
    return base == Direction::RightToLeft ? 1 : 0;
}

}  // namespace

BidiParagraph::BidiParagraph(std::u32string_view text, Direction base)
    : types_(text.size()), levels_(text.size()), base_(base) {
    if (text.empty()) return;
    const std::vector<FriBidiChar> chars(text.begin(), text.end());
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types_.data());
    JoinNumbers(text, types_);
    std::vector<FriBidiBracketType> brackets(chars.size());
    fribidi_get_bracket_types(chars.data(), length, types_.data(), brackets.data());
    FriBidiParType direction = ParagraphType(base);
    const FriBidiLevel resolved = fribidi_get_par_embedding_levels_ex(
        types_.data(), brackets.data(), length, &direction, levels_.data());
    // Zero means FriBidi ran out of memory: the paragraph reads in its own direction.
    if (resolved == 0) std::fill(levels_.begin(), levels_.end(), BaseLevel(base));
}

BidiLine BidiParagraph::Line(std::size_t begin, std::size_t end) const {
    assert(begin <= end && end <= levels_.size());
    std::vector<FriBidiLevel> levels(levels_.begin() + begin, levels_.begin() + end);
    std::vector<FriBidiStrIndex> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    if (!levels.empty()) {
        // No flags: only the order is wanted; marks and mirrored brackets are HarfBuzz's work.
        const FriBidiLevel resolved = fribidi_reorder_line(
            0, types_.data() + begin, static_cast<FriBidiStrIndex>(levels.size()), 0,
            ParagraphType(base_), levels.data(), nullptr, order.data());
        if (resolved == 0) std::iota(order.begin(), order.end(), 0);
    }
    return {{levels.begin(), levels.end()}, {order.begin(), order.end()}};
}

}  // namespace engine
