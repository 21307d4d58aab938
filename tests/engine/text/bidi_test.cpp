#include "engine/text/bidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr auto rtl = Direction::RightToLeft;
constexpr auto ltr = Direction::LeftToRight;

// Levels as one digit per code point, e.g. "11111122211".
std::string Digits(const std::vector<std::uint8_t>& levels) {
    std::string out;
    for (std::uint8_t level : levels)
        out += char('0' + level);
    return out;
}

BidiLine WholeLine(const char* text, Direction base) {
    const std::u32string codePoints = DecodeUtf8(text);
    return BidiParagraph(codePoints, base).Line(0, codePoints.size());
}

struct LevelCase {
    const char* text;
    Direction base;
    const char* expected;
};

TEST(Bidi, LevelsOfMixedParagraphs) {
    const LevelCase cases[] = {
        // Digits in Arabic stay a left-to-right number; the spaces around them go with Arabic.
        {"السعر 120 ذهب", rtl, "1111112221111"},
        // A Latin phrase keeps its inner space; the space after it borders Arabic: base level.
        {"مرحبا Tenant Tower ب", rtl, "11111122222222222211"},
        // Number punctuation belongs to the number, a full stop after it to the sentence.
        {"ب 1,000.5", rtl, "112222222"},
        {"ب 10:30.", rtl, "11222221"},
        // Latin text: everything level 0, digits included.
        {"Pay 120 coins.", ltr, "00000000000000"},
        // Arabic inside Latin runs right to left; digits right after it are a number in it.
        {"Name: بالعربية 2", ltr, "0000001111111112"},
        // Trailing spaces take the paragraph's level.
        {"ب  ", ltr, "100"},
        {"a  ", rtl, "211"},
        // Brackets pair up: both go with the Latin they enclose and follow.
        {"TT (TT)", rtl, "2222222"},
        // A mark takes the direction of its letter.
        {"ب e\u0301", rtl, "1122"},
        // Arabic-Indic digits are numbers of their own, even after Latin.
        {"a ١٢", ltr, "0022"},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(Digits(WholeLine(c.text, c.base).levels), c.expected) << c.text;
}

TEST(Bidi, NumberKeepsItsSignsInArabic) {
    const LevelCase cases[] = {
        {"ب +25% ب", rtl, "11222211"},
        {"ب -٥", rtl, "1122"},
        {"(-3)", rtl, "1221"},
        {"ب $3 و 20° ب", rtl, "112211122211"},
        {"ب ٥٪", rtl, "1122"},
        // After a letter or a digit it is a hyphen or a minus; after Arabic, Unicode reads a
        // range right to left.
        {"ب ب-5", rtl, "11112"},
        {"ب 5-3", rtl, "11212"},
        // Left to right nothing changes.
        {"a +25%", ltr, "000000"},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(Digits(WholeLine(c.text, c.base).levels), c.expected) << c.text;
}

TEST(Bidi, VisualOrderReversesRightToLeftRunsAndKeepsNumbersInOrder) {
    struct Case {
        const char* text;
        Direction base;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"", ltr, {}},
        {"abc", ltr, {0, 1, 2}},
        {"ببب", rtl, {2, 1, 0}},
        {"ب 12", rtl, {2, 3, 1, 0}},
        {"a بب b", ltr, {0, 1, 3, 2, 4, 5}},
        {"TT (TT)", rtl, {0, 1, 2, 3, 4, 5, 6}},
        // Spaces that end a right-to-left line go to its left end.
        {"ab  ", rtl, {3, 2, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeLine(c.text, c.base).order, c.expected) << c.text;
}

TEST(Bidi, ALineEndsWhereItIsCutNotWhereItsParagraphEnds) {
    const std::u32string text = U"ab cd";
    const BidiParagraph paragraph(text, rtl);
    // Inside the paragraph the space sits between Latin words; at a line's end it does not.
    EXPECT_EQ(Digits(paragraph.Line(0, 5).levels), "22222");
    EXPECT_EQ(Digits(paragraph.Line(0, 3).levels), "221");
    EXPECT_EQ(paragraph.Line(0, 3).order, (std::vector<std::size_t>{2, 0, 1}));
    EXPECT_EQ(Digits(paragraph.Line(3, 5).levels), "22");
    EXPECT_EQ(paragraph.Line(3, 5).order, (std::vector<std::size_t>{0, 1}));
}

}  // namespace
}  // namespace engine
