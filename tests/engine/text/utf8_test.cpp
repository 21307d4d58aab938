/*
 * Round-trips valid text through EncodeUtf8 and DecodeUtf8, and checks that malformed bytes decode
 * to U+FFFD instead of failing.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, RoundTripsEveryEncodedLength) {
    const std::u32string text = U"a\u00e9\u4e2d\U0001F600";
    const std::string encoded = EncodeUtf8(text);
    EXPECT_EQ(encoded, "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(DecodeUtf8(encoded), text);
}

TEST(Utf8, MalformedBytesReadAsReplacementOneByteAtATime) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // A rejected lead uses up one byte, and decoding resumes at the next: E4 B8 gives two
    // replacements, while the z after a lone E4 survives.
    const Case cases[] = {
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"truncated at end", "a\xE4\xB8", U"a\uFFFD\uFFFD"},
        {"lead without continuation", "\xE4z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
