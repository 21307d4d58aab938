#include "engine/text/script.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::string Describe(const std::vector<ScriptRun>& runs) {
    std::string out;
    for (const ScriptRun& run : runs) {
        out += "[" + std::string(FaceFamily(run.face)) + ": " + run.text + "]";
    }
    return out;
}

TEST(ScriptRuns, MixedStringsSplitByScriptAndLanguage) {
    struct Case {
        const char* language;
        const char* text;
        std::vector<ScriptRun> expected;
    };
    const Case cases[] = {
        {"English",
         "Language: 日本語",
         {{"Language: ", Face::Latin}, {"日本語", Face::CjkSimplified}}},
        {"Japanese", "日本語 OK", {{"日本語 OK", Face::CjkJapanese}}},
        {"Korean", "한국어 (Korean)", {{"한국어 (Korean)", Face::CjkKorean}}},
        {"ChineseTraditional", "繁體中文", {{"繁體中文", Face::CjkTraditional}}},
        {"German", "繁體中文", {{"繁體中文", Face::CjkSimplified}}},
        {"Arabic",
         "السعر 120 ذهب",
         {{"السعر ", Face::Arabic}, {"120 ", Face::Latin}, {"ذهب", Face::Arabic}}},
        {"Spanish", "Español بالعربية!", {{"Español ", Face::Latin}, {"بالعربية!", Face::Arabic}}},
        {"Chinese", "金币：120。", {{"金币：120。", Face::CjkSimplified}}},
        {"English",
         "coin「x」",
         {{"coin", Face::Latin},
          {"「", Face::CjkSimplified},
          {"x", Face::Latin},
          {"」", Face::CjkSimplified}}},
        {"English", "...!", {{"...!", Face::Latin}}},
        {"English", "  日本", {{"  日本", Face::CjkSimplified}}},
        // Fullwidth letters and digits are set with CJK text; marks stay with their letter.
        {"Japanese", "ＣＰＵ１ ok", {{"ＣＰＵ１ ok", Face::CjkJapanese}}},
        {"English", "ＣＰＵ ok", {{"ＣＰＵ ", Face::CjkSimplified}, {"ok", Face::Latin}}},
        {"Arabic", "مَرحَبًا e\u0301", {{"مَرحَبًا ", Face::Arabic}, {"e\u0301", Face::Latin}}},
        {"English", "\u1100\u1161!", {{"\u1100\u1161!", Face::CjkSimplified}}},
        // Digits are the language's own, not borrowed from the letters before them.
        {"English", "日本 120", {{"日本 ", Face::CjkSimplified}, {"120", Face::Latin}}},
    };
    for (const Case& c : cases) {
        const auto runs = SplitScriptRuns(c.text, c.language);
        EXPECT_EQ(Describe(runs), Describe(c.expected)) << c.language << ": " << c.text;
    }
}

TEST(ScriptRuns, UnknownLanguageReadsAsEnglish) {
    EXPECT_EQ(Describe(SplitScriptRuns("ab 中", "Klingon")),
              Describe(SplitScriptRuns("ab 中", "English")));
}

TEST(ScriptRuns, CharacterItsFaceLacksMovesToTheFirstFaceThatHasIt) {
    // A pretend library: Latin lacks the star, only the Japanese face has it.
    const GlyphCheck provides = [](Face face, char32_t c) {
        if (c == U'★') return face == Face::CjkJapanese;
        if (c == U'ب') return false;
        return face != Face::Arabic;
    };
    const auto runs = SplitScriptRuns("a★b", "English", provides);
    EXPECT_EQ(Describe(runs),
              Describe({{"a", Face::Latin}, {"★", Face::CjkJapanese}, {"b", Face::Latin}}));
    // Nobody has the Arabic letter here: it stays with its own face and shows as missing.
    EXPECT_EQ(AssignFaces(U"ب", "English", provides), std::vector<Face>{Face::Arabic});
}

}  // namespace
}  // namespace engine
