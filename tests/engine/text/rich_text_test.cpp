/*
 * Checks how tags become styled spans, which would-be tags stay visible text, and how a text is
 * cut after a number of visible characters while its tags are kept. Describe() folds spans into
 * one string, so a single comparison covers text, colour, size and weight. The last test ties the
 * functions together: it parses what VisiblePrefix() returns and compares that with the spans of
 * the whole text cut at the same place.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/text/utf8.h"

namespace engine {
namespace {

std::string ColorText(const std::optional<SDL_Color>& color) {
    // A dash means that no colour was set, which differs from white set by a tag, "FFFFFFFF".
    if (!color) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", color->r, color->g, color->b, color->a);
    return text;
}

// Spans as "text{colour,size,b}" for readable failures.
std::string Describe(const std::vector<RichSpan>& spans) {
    std::string out;
    for (const RichSpan& span : spans) {
        // Bold red text without a size reads "x{FF0000FF,-,b}".
        out += span.text + "{" + ColorText(span.color) + "," +
               (span.size ? std::to_string(*span.size) : "-") + (span.bold ? ",b" : "") + "}";
    }
    return out;
}

TEST(RichText, ParsesTagsIntoSpans) {
    struct Case {
        const char* rich;
        const char* expected;
    };
    // Tags of one kind nest: when blue closes, the text is red again. The first of two </b> leaves
    // "y" bold, so "x" and "y" have the same style and form one span. A colour of six digits gets
    // alpha FF.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain{-,-}"},
        {"a<b>b</b>c", "a{-,-}b{-,-,b}c{-,-}"},
        {"<color=#FF8000>x</color>", "x{FF8000FF,-}"},
        {"<color=#11223344>x", "x{11223344,-}"},
        {"<color=red>r<color=blue>b</color>r</color>", "r{FF0000FF,-}b{0000FFFF,-}r{FF0000FF,-}"},
        {"<size=50>big<size=20>small</size>big</size>", "big{-,50}small{-,20}big{-,50}"},
        {"<b><b>x</b>y</b>z", "xy{-,-,b}z{-,-}"},
        // Kinds close independently of each other.
        {"<b><color=red>x</b>y</color>", "x{FF0000FF,-,b}y{FF0000FF,-}"},
        {"line\n<b>two</b>", "line\n{-,-}two{-,-,b}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ParseRichText(c.rich)), c.expected) << c.rich;
}

TEST(RichText, UnknownBrokenAndUnmatchedTagsStayAsText) {
    // Sizes are refused when zero, negative, fractional, empty or 1001, and tag names must be
    // lower case.
    const char* cases[] = {
        "<i>x</i>",  "<color=#12345>x", "<color=#GG0000>x", "<color=pink>x",
        "<size=0>x", "<size=-3>x",      "<size=12.5>x",     "<size=1001>x",
        "<size=>x",  "</b>x",           "</color>x",        "</size>x",
        "<b x",      "a < b > c",       "<B>x</B>",
    };
    // PlainText() drops the tags it recognises, so getting the input back unchanged shows that
    // none was taken.
    for (const char* rich : cases)
        EXPECT_EQ(PlainText(rich), rich) << rich;
    // A '<' inside a would-be tag ends it: the first '<' is text, the second starts a tag.
    EXPECT_EQ(Describe(ParseRichText("<<b>x")), "<{-,-}x{-,-,b}");
    // The first </b> closes the bold; the second has nothing to close and becomes plain text.
    EXPECT_EQ(Describe(ParseRichText("<b>x</b></b>")), "x{-,-,b}</b>{-,-}");
}

TEST(RichText, ColorValues) {
    EXPECT_EQ(ColorText(ParseColor("#0a0B0c")), "0A0B0CFF");
    EXPECT_EQ(ColorText(ParseColor("#01020304")), "01020304");
    EXPECT_EQ(ColorText(ParseColor("white")), "FFFFFFFF");
    // Seven digits fit neither the form with alpha (eight) nor the one without (six).
    EXPECT_EQ(ParseColor("#1234567"), std::nullopt);
    EXPECT_EQ(ParseColor("Red"), std::nullopt);
    EXPECT_EQ(ParseColor(""), std::nullopt);
}

TEST(RichText, VisiblePrefixKeepsEveryTagAndCountsCharacters) {
    struct Case {
        const char* rich;
        int count;
        const char* expected;
    };
    // A count past the end gives the whole text, as with 9 for four characters, and a negative
    // count gives no characters.
    const Case cases[] = {
        {"<b>你好<color=red>世界</color></b>", 0, "<b><color=red></color></b>"},
        {"<b>你好<color=red>世界</color></b>", 1, "<b>你<color=red></color></b>"},
        {"<b>你好<color=red>世界</color></b>", 3, "<b>你好<color=red>世</color></b>"},
        {"<b>你好<color=red>世界</color></b>", 9, "<b>你好<color=red>世界</color></b>"},
        {"مرحبا <size=40>بك</size>", 7, "مرحبا <size=40>ب</size>"},
        // An open tag stays open: nothing is closed that the source did not close.
        {"<color=red>abc", 1, "<color=red>a"},
        // Tags that are only text count as characters.
        {"<i>x", 2, "<i"},
        {"a</b>b", 3, "a</"},
        {"x", -1, ""},
        // A letter comes with its marks, even when a tag sits between them.
        {"e\u0301<b>x</b>", 1, "e\u0301<b></b>"},
        {"مَرحبا", 1, "مَ"},
        {"<color=red>か</color>\u3099き", 1, "<color=red>か</color>\u3099"},
        {"\U0001F1E9\U0001F1EA!", 1, "\U0001F1E9\U0001F1EA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VisiblePrefix(c.rich, c.count), c.expected) << c.rich << " @" << c.count;
    }
}

TEST(RichText, VisibleLengthCountsCharactersAsAReaderSeesThem) {
    // Marks add nothing to the count, even behind a closing tag; three conjoining jamo count as
    // one, and so does "\r\n".
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"<b></b>", 0},
        {"abc", 3},
        {"cafe\u0301", 4},
        {"مَرحَبًا", 5},
        {"<b>か</b>\u3099", 1},
        {"\u1100\u1161\u11A8", 1},
        {"a\r\nb", 3},
    };
    for (const auto& [rich, length] : cases)
        EXPECT_EQ(VisibleLength(rich), length) << rich;
}

TEST(RichText, EveryPrefixShowsTheFirstCharactersInTheirFullStyle) {
    const char* samples[] = {
        "<b>Hi <color=#FF000080>红<size=30>色</size></color>!</b> done",
        "<<b>x</b></b>y",
        "a<size=20>b<color=red>c</size>d</color>e",
        "مرحبا <b>بك</b> 120",
    };
    for (const char* rich : samples) {
        const int length = VisibleLength(rich);
        const std::u32string full = DecodeUtf8(PlainText(rich));
        // The cutting below works on code points, which is right only while each visible character
        // is a single one. A sample with combining marks would stop here.
        ASSERT_EQ(static_cast<int>(full.size()), length) << rich;
        const std::vector<RichSpan> fullSpans = ParseRichText(rich);
        // Both ends are included: 0 must leave no spans and length must give all of them.
        for (int count = 0; count <= length; ++count) {
            const std::string prefix = VisiblePrefix(rich, count);
            EXPECT_EQ(DecodeUtf8(PlainText(prefix)), full.substr(0, count))
                << rich << " @" << count;
            // The prefix's spans are the full spans cut at count characters.
            std::vector<RichSpan> expected;
            // Characters still to hand out. In the first sample, count 4 gives "Hi " three and the
            // red character one, and the spans after that are left out.
            int left = count;
            for (const RichSpan& span : fullSpans) {
                const std::u32string text = DecodeUtf8(span.text);
                // Without this an empty span would be expected, but tags that enclose nothing must
                // parse to no span.
                if (left == 0) break;
                RichSpan cut = span;
                cut.text = EncodeUtf8(text.substr(0, left));
                // The minimum keeps this from going below zero, which would turn into a huge
                // length when converted to std::size_t.
                left -= static_cast<int>(std::min<std::size_t>(text.size(), left));
                expected.push_back(cut);
            }
            EXPECT_EQ(Describe(ParseRichText(prefix)), Describe(expected)) << rich << " @" << count;
        }
    }
}

}  // namespace
}  // namespace engine
