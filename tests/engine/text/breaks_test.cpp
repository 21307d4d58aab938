#include "engine/text/breaks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The text with "|" at every place where marks is true (index 0 never shown).
std::string Marked(const char* text, std::vector<bool> (*marks)(std::u32string_view)) {
    const std::u32string codePoints = DecodeUtf8(text);
    const std::vector<bool> at = marks(codePoints);
    std::u32string out;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (i > 0 && at[i]) out += U'|';
        out += codePoints[i];
    }
    return EncodeUtf8(out);
}

struct Case {
    const char* text;
    const char* expected;
};

TEST(LineBreak, OpportunitiesByScript) {
    const Case cases[] = {
        {"", ""},
        {"two words", "two |words"},
        {"many   spaces", "many   |spaces"},
        {"السعر 120 ذهب", "السعر |120 |ذهب"},
        {"房客很满意。", "房|客|很|满|意。"},
        {"好、好（好）好", "好、|好|（好）|好"},
        {"「いいね」と", "「い|い|ね」|と"},
        {"ちょっと", "ちょっ|と"},
        {"한국어 좋아요", "한국어 |좋아요"},
        {"가속(3배)", "가속(3배)"},
        {"한국어中文", "한국어|中|文"},
        {"得到100金币", "得|到|100|金|币"},
        {"ＡＢＣ１２３", "ＡＢＣ１２３"},
        {"wait…", "wait…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.text, BreakOpportunities), c.expected) << c.text;
}

TEST(LineBreak, PunctuationAfterASpaceStaysOnItsLine) {
    const Case cases[] = {
        {"Bonus !", "Bonus !"},          {"¿Listo ?", "¿Listo ?"}, {"(a )", "(a )"},
        {"eins , zwei", "eins , |zwei"}, {"x ; y", "x ; |y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.text, BreakOpportunities), c.expected) << c.text;
}

TEST(LineBreak, HyphensAndDashesOfferABreakAfterThem) {
    const Case cases[] = {
        {"Gratis-Diamanten", "Gratis-|Diamanten"},
        {"Bem-vindo", "Bem-|vindo"},
        {"coins–fast", "coins–|fast"},
        // A minus sign before a number is no hyphen.
        {"-5 coins", "-5 |coins"},
        {"3-4", "3-4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.text, BreakOpportunities), c.expected) << c.text;
}

TEST(LineBreak, MarksStayWithTheirCharacter) {
    const Case cases[] = {
        // e and a combining acute, then a space and a combining mark alone.
        {"cafe\u0301 ab", "cafe\u0301 |ab"},
        // Arabic letters with their vowel marks.
        {"مَرحَبًا بِك", "مَرحَبًا |بِك"},
        // Kana with a combining voiced mark, between breakable characters.
        {"か\u3099き", "か\u3099|き"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.text, BreakOpportunities), c.expected) << c.text;
}

TEST(Graphemes, ACharacterWithItsMarksIsOneCluster) {
    const Case cases[] = {
        {"", ""},
        {"abc", "a|b|c"},
        {"e\u0301x", "e\u0301|x"},
        {"مَر", "مَ|ر"},
        {"か\u3099", "か\u3099"},
        // Conjoining jamo make one syllable; a precomposed one stands alone.
        {"\u1100\u1161\u11A8한", "\u1100\u1161\u11A8|한"},
        {"a\r\nb", "a|\r\n|b"},
        // A flag is two regional indicators; a family joined with zero-width joiners is one.
        {"\U0001F1E9\U0001F1EA!", "\U0001F1E9\U0001F1EA|!"},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467x",
         "\U0001F468\u200D\U0001F469\u200D\U0001F467|x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.text, GraphemeStarts), c.expected) << c.text;
    EXPECT_EQ(GraphemeStarts(U"a"), std::vector<bool>{true});
}

}  // namespace
}  // namespace engine
