/*
 * Checks how numbered places such as {0} in a pattern are filled from a list of arguments. A place
 * that cannot be filled is copied through unchanged instead of raising an error.
 */
#include "engine/i18n/format_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FormatTextTest, PlacesTakeTheirArgumentsByIndex) {
    EXPECT_EQ(FormatText("{0} left", {"03:59:59"}), "03:59:59 left");
    EXPECT_EQ(FormatText("{1} before {0}", {"a", "b"}), "b before a");
    EXPECT_EQ(FormatText("{0}{0}", {"x"}), "xx");
    EXPECT_EQ(FormatText("\xE5\x89\xA9\xE4\xBD\x99 {0}", {"1"}), "\xE5\x89\xA9\xE4\xBD\x99 1");
    EXPECT_EQ(FormatText("{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}), "ten");
    // Doubled braces are no escape: the outer pair is plain text and the inner {0} is filled.
    EXPECT_EQ(FormatText("{{0}}", {"a"}), "{a}");
}

TEST(FormatTextTest, AnythingElseStaysAsWritten) {
    const char* const unchanged[] = {
        "",    "no places", "{1}",  "{0",   "{",    "}",     "{}",
        "{x}", "{-1}",      "{+0}", "{ 0}", "{0 }", "{0x1}", "{99999999999999999999999}",
    };
    // With one argument, index 0 alone is valid, so even the well-formed "{1}" stays.
    for (const char* pattern : unchanged)
        EXPECT_EQ(FormatText(pattern, {"a"}), pattern);
    EXPECT_EQ(FormatText("{0}", {}), "{0}");
}

TEST(FormatTextTest, InsertedValuesAreNotFormattedAgain) {
    EXPECT_EQ(FormatText("{0} and {1}", {"{1}", "b"}), "{1} and b");
}

}  // namespace
}  // namespace engine
