#include "engine/text/bidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Levels as one digit per code point, e.g. "11111122211".
std::string Levels(const char* text, Direction base) {
    std::string out;
    for (std::uint8_t level : ResolveLevels(DecodeUtf8(text), base))
        out += char('0' + level);
    return out;
}

TEST(Bidi, LevelsOfMixedParagraphs) {
    struct Case {
        const char* text;
        Direction base;
        const char* expected;
    };
    constexpr auto rtl = Direction::RightToLeft;
    constexpr auto ltr = Direction::LeftToRight;
    const Case cases[] = {
        // Digits in Arabic stay a left-to-right number; the spaces around them go with Arabic.
        {"السعر 120 ذهب", rtl, "1111112221111"},
        // A Latin phrase keeps its inner space; the space after it borders Arabic: base level.
        {"مرحبا Tenant Tower ب", rtl, "11111122222222222211"},
        // Number punctuation and signs belong to the number.
        {"ب 1,000.5", rtl, "112222222"},
        {"ب +25% ب", rtl, "11222211"},
        {"ب 10:30.", rtl, "11222221"},
        // Latin text: everything level 0, digits included.
        {"Pay 120 coins.", ltr, "00000000000000"},
        // Arabic inside Latin runs right to left; digits right after it are a number in it.
        {"Name: بالعربية 2", ltr, "0000001111111112"},
        // Trailing spaces take the paragraph's level.
        {"ب  ", ltr, "100"},
        {"a  ", rtl, "211"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Levels(c.text, c.base), c.expected) << c.text;
}

TEST(Bidi, VisualOrderReversesRightToLeftRunsAndKeepsNumbersInOrder) {
    struct Case {
        std::vector<std::uint8_t> levels;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        {{1, 2, 1, 1}, {3, 2, 1, 0}},
        {{1, 2, 2, 1}, {3, 1, 2, 0}},
        {{0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}},
        {{0, 1, 2, 2, 1, 0}, {0, 4, 2, 3, 1, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VisualOrder(c.levels), c.expected) << testing::PrintToString(c.levels);
    }
}

}  // namespace
}  // namespace engine
