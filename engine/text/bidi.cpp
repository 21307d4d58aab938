#include "engine/text/bidi.h"

#include <algorithm>
#include <numeric>

#include "engine/text/script.h"

namespace engine {

namespace {

bool IsSign(char32_t c) {
    return c == '+' || c == '-' || c == 0x2212;
}

// Separators that join the digits on either side into one number: 1,000 and 2.5 and 10:30.
bool IsNumberSeparator(char32_t c) {
    return c == '.' || c == ',' || c == ':' || c == '/' || c == 0x00A0 || c == 0x066B ||
           c == 0x066C;
}

// Signs that belong to a number they touch: 50%, $3, 20°.
bool IsNumberTerminator(char32_t c) {
    return c == '%' || c == '#' || c == '$' || c == 0x00B0 || c == 0x2030 || c == 0x066A ||
           (c >= 0x00A2 && c <= 0x00A5) || (c >= 0x20A0 && c <= 0x20CF);
}

void JoinNumbers(std::u32string_view text, std::vector<BidiClass>& classes) {
    const std::size_t n = text.size();
    auto isNumber = [&](std::size_t i) { return i < n && classes[i] == BidiClass::Number; };
    for (std::size_t i = 0; i < n; ++i) {
        const bool startsNumber = i == 0 || classes[i - 1] == BidiClass::Neutral;
        if (IsSign(text[i]) && startsNumber && isNumber(i + 1)) classes[i] = BidiClass::Number;
        if (IsNumberSeparator(text[i]) && i > 0 && isNumber(i - 1) && isNumber(i + 1)) {
            classes[i] = BidiClass::Number;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!isNumber(i)) continue;
        for (std::size_t j = i; j-- > 0 && IsNumberTerminator(text[j]);) {
            classes[j] = BidiClass::Number;
        }
        for (std::size_t j = i + 1; j < n && IsNumberTerminator(text[j]); ++j) {
            classes[j] = BidiClass::Number;
        }
    }
}

BidiClass BaseClass(Direction base) {
    return base == Direction::RightToLeft ? BidiClass::Right : BidiClass::Left;
}

// Digits after a left-to-right letter (or at the start of a left-to-right paragraph) simply
// continue it; only digits in a right-to-left setting stay numbers of their own.
void NumbersAfterLeft(std::vector<BidiClass>& classes, Direction base) {
    BidiClass lastStrong = BaseClass(base);
    for (BidiClass& cls : classes) {
        if (cls == BidiClass::Left || cls == BidiClass::Right) lastStrong = cls;
        if (cls == BidiClass::Number && lastStrong == BidiClass::Left) cls = BidiClass::Left;
    }
}

// The strong direction a class pushes its neutral neighbours to; numbers push right to left.
BidiClass Strength(BidiClass cls) {
    return cls == BidiClass::Number ? BidiClass::Right : cls;
}

void ResolveNeutrals(std::vector<BidiClass>& classes, Direction base) {
    const std::size_t n = classes.size();
    for (std::size_t i = 0; i < n;) {
        if (classes[i] != BidiClass::Neutral) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && classes[end] == BidiClass::Neutral)
            ++end;
        const BidiClass before = i == 0 ? BaseClass(base) : Strength(classes[i - 1]);
        const BidiClass after = end == n ? BaseClass(base) : Strength(classes[end]);
        const BidiClass resolved = before == after ? before : BaseClass(base);
        std::fill(classes.begin() + i, classes.begin() + end, resolved);
        i = end;
    }
}

std::uint8_t LevelOf(BidiClass cls, Direction base) {
    if (base == Direction::LeftToRight) {
        return cls == BidiClass::Left ? 0 : cls == BidiClass::Right ? 1 : 2;
    }
    return cls == BidiClass::Right ? 1 : 2;
}

}  // namespace

BidiClass BidiClassOf(char32_t c) {
    if (IsDigit(c)) return BidiClass::Number;
    if (IsCommon(c) || IsCjkPunctuation(c) || IsSpace(c)) return BidiClass::Neutral;
    if (IsArabicScript(c)) return BidiClass::Right;
    return BidiClass::Left;
}

std::vector<std::uint8_t> ResolveLevels(std::u32string_view paragraph, Direction base) {
    std::vector<BidiClass> classes(paragraph.size());
    std::transform(paragraph.begin(), paragraph.end(), classes.begin(), BidiClassOf);
    JoinNumbers(paragraph, classes);
    NumbersAfterLeft(classes, base);
    ResolveNeutrals(classes, base);
    std::vector<std::uint8_t> levels(paragraph.size());
    for (std::size_t i = 0; i < paragraph.size(); ++i)
        levels[i] = LevelOf(classes[i], base);
    // Trailing spaces sit at the paragraph's end whatever they followed.
    const std::uint8_t baseLevel = base == Direction::RightToLeft ? 1 : 0;
    for (std::size_t i = paragraph.size(); i-- > 0 && IsSpace(paragraph[i]);)
        levels[i] = baseLevel;
    return levels;
}

std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (levels.empty()) return order;
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    std::uint8_t lowestOdd = highest + 1;
    for (std::uint8_t level : levels) {
        if (level % 2 && level < lowestOdd) lowestOdd = level;
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && levels[order[end]] >= level)
                ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
    return order;
}

}  // namespace engine
