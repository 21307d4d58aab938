/*
 * Checks where lines may break in several scripts: the flags from BreakOpportunities() are turned
 * back into text with bars and compared with the expected string.
 */
#include "engine/text/line_break.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The text with "|" at every place a line may break.
std::string Marked(const char* text) {
    // There is one flag per code point, so indexing the UTF-8 bytes would not match the flags.
    const std::u32string codePoints = DecodeUtf8(text);
    const std::vector<bool> breaks = BreakOpportunities(codePoints);
    std::u32string out;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        // A flag at i means a break before character i: "two words" has it at 4, giving "two
        // |words".
        if (breaks[i]) out += U'|';
        out += codePoints[i];
    }
    return EncodeUtf8(out);
}

TEST(LineBreak, OpportunitiesByScript) {
    struct Case {
        const char* text;
        const char* expected;
    };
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
        EXPECT_EQ(Marked(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
