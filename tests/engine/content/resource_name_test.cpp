/*
 * Checks which content names are accepted, the exact wording of each refusal, and how a name is
 * made printable for messages. A table of names runs through ResourceNameProblem, which gives no
 * value for a good name and one message for a bad one. PrintableName labels a failing row, so that
 * a NUL or a newline in the name stays readable in the test output.
 */
#include "engine/content/resource_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

struct NameCase {
    std::string name;
    std::optional<std::string> problem;  // empty: the name is good
};

TEST(ResourceNameTest, GoodAndRefusedNames) {
    // Some rows break two rules and so fix which one is reported: "..\\Data" also holds a
    // backslash, yet the '..' message wins.
    const NameCase cases[] = {
        {"Data", std::nullopt},
        {"RoomData/Room1", std::nullopt},
        {"Sound/point", std::nullopt},
        {"i18n/texts_en", std::nullopt},
        {"a-b_c.d/E9", std::nullopt},
        {".hidden", std::nullopt},  // a dot is fine as long as it is not a whole segment
        {"", "empty name"},
        {"/etc/passwd", "empty segment"},
        {"a//b", "empty segment"},
        {"a/", "empty segment"},
        {"/", "empty segment"},
        {"..", "'..' is not allowed"},
        {"../Data", "'..' is not allowed"},
        {"a/../b", "'..' is not allowed"},
        {"a/..", "'..' is not allowed"},
        {"a..b", "'..' is not allowed"},
        {".", "'.' segment is not allowed"},
        {"a/./b", "'.' segment is not allowed"},
        {"a\\b", "character '\\' is not allowed"},
        {"..\\Data", "'..' is not allowed"},
        {std::string("Data\0.json", 10), "character '\\x00' is not allowed"},
        {"a b", "character ' ' is not allowed"},
        {"C:Data", "character ':' is not allowed"},
        {"~/Data", "character '~' is not allowed"},
        {"Caf\xC3\xA9", "character '\\xC3' is not allowed"},
        {"Data\n", "character '\\x0A' is not allowed"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ResourceNameProblem(c.name), c.problem) << '"' << PrintableName(c.name) << '"';
    }
}

TEST(ResourceNameTest, PrintableNameEscapesWhatATerminalWouldMangle) {
    // The length 6 keeps the bytes after the embedded NUL; without it the string would end at "a".
    EXPECT_EQ(PrintableName(std::string("a\0b\x7f/\xff", 6)), "a\\x00b\\x7F/\\xFF");
    EXPECT_EQ(PrintableName("RoomData/Room1"), "RoomData/Room1");
}

}  // namespace
}  // namespace engine
