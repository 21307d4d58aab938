// Unicode's own conformance files, as Debian's unicode-data installs them, run through the
// game's text path: bidi levels and order, line-break opportunities and grapheme clusters.
//
// Only cases written wholly in the game's scripts count: every code point's Unicode script is
// Latin, Arabic, Han, Hiragana, Katakana or Hangul, or Common or Inherited (digits, spaces,
// punctuation, symbols, controls, and the marks that inherit their base's script).
//
// Where we tailor Unicode's rules, a case that meets the tailoring is held to what it promises
// instead of to the file; each tailoring is listed below with its reason.

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/bidi.h"
#include "engine/text/breaks.h"

namespace engine {
namespace {

constexpr const char* kBidiCharacterTest = "/usr/share/unicode/BidiCharacterTest.txt";
constexpr const char* kLineBreakTest = "/usr/share/unicode/auxiliary/LineBreakTest.txt";
constexpr const char* kGraphemeBreakTest = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";

constexpr UScriptCode kGameScripts[] = {
    USCRIPT_LATIN,    USCRIPT_ARABIC, USCRIPT_HAN,    USCRIPT_HIRAGANA,
    USCRIPT_KATAKANA, USCRIPT_HANGUL, USCRIPT_COMMON, USCRIPT_INHERITED,
};

bool InGameScripts(std::u32string_view text) {
    return std::all_of(text.begin(), text.end(), [](char32_t c) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
        return std::find(std::begin(kGameScripts), std::end(kGameScripts), script) !=
               std::end(kGameScripts);
    });
}

std::string Hex(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        char code[12];
        std::snprintf(code, sizeof code, "%04X ", static_cast<unsigned>(c));
        out += code;
    }
    return out;
}

std::vector<std::string> ReadLines(const char* path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(std::move(line));
    return lines;
}

// Whitespace-separated words of a field.
std::vector<std::string_view> Words(std::string_view field) {
    std::vector<std::string_view> words;
    for (std::size_t pos = 0; pos < field.size();) {
        const std::size_t start = field.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(field.find_first_of(" \t", start), field.size());
        words.push_back(field.substr(start, end - start));
        pos = end;
    }
    return words;
}

int Number(std::string_view word, int base = 10) {
    int value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value, base);
    return value;
}

// Failures as they are found, the first few kept with their line in the file.
class Report {
public:
    explicit Report(const char* file) : file_(file) {}

    void Fail(int line, std::u32string_view text, const std::string& what) {
        if (++failures_ <= kShown) {
            shown_ << file_ << ":" << line << " [" << Hex(text) << "] " << what << "\n";
        }
    }
    int Failures() const { return failures_; }
    std::string Shown() const { return shown_.str(); }

private:
    static constexpr int kShown = 12;
    const char* file_;
    int failures_ = 0;
    std::ostringstream shown_;
};

// --- Bidi -------------------------------------------------------------------------------------

struct BidiCase {
    int line = 0;
    std::u32string text;
    Direction base = Direction::LeftToRight;
    std::vector<int> levels;  // -1 where the character is removed by rule X9
    std::vector<std::size_t> order;
};

// Fields: code points; paragraph direction; resolved paragraph level; levels; visual order.
// Empty when the row is malformed or not in the game's scripts.
std::optional<BidiCase> ParseBidiCase(std::string_view row, int line) {
    std::vector<std::string_view> fields;
    for (std::size_t pos = 0; pos <= row.size();) {
        const std::size_t end = std::min(row.find(';', pos), row.size());
        fields.push_back(row.substr(pos, end - pos));
        pos = end + 1;
    }
    if (fields.size() != 5) return std::nullopt;
    BidiCase c;
    c.line = line;
    for (std::string_view word : Words(fields[0]))
        c.text.push_back(static_cast<char32_t>(Number(word, 16)));
    if (!InGameScripts(c.text)) return std::nullopt;
    // Auto direction resolves to the level given in field 2; the game names its direction.
    c.base = Number(fields[2]) == 1 ? Direction::RightToLeft : Direction::LeftToRight;
    for (std::string_view word : Words(fields[3]))
        c.levels.push_back(word == "x" ? -1 : Number(word));
    for (std::string_view word : Words(fields[4]))
        c.order.push_back(static_cast<std::size_t>(Number(word)));
    if (c.levels.size() != c.text.size()) return std::nullopt;
    return c;
}

// The cases of a file that are in the game's scripts, and how many rows it has in all.
template <class Case>
struct Cases {
    std::vector<Case> inGameScripts;
    std::size_t rows = 0;
};

template <class Case, class Parse>
Cases<Case> ReadCases(const char* path, Parse parse) {
    Cases<Case> cases;
    const std::vector<std::string> lines = ReadLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '#') continue;
        ++cases.rows;
        if (auto c = parse(lines[i], static_cast<int>(i + 1))) cases.inGameScripts.push_back(*c);
    }
    return cases;
}

UCharDirection DirectionOf(char32_t c) {
    return u_charDirection(static_cast<UChar32>(c));
}

bool IsDigitClass(UCharDirection d) {
    return d == U_EUROPEAN_NUMBER || d == U_ARABIC_NUMBER;
}

// Tailoring: a number keeps the plus or minus sign that starts it and the percent or currency
// signs (ET) that touch it. Reason: Unicode gives digits after an Arabic letter the Arabic
// number class and joins signs only to European numbers, so "+25%" in an Arabic label would
// show its sign and percent on the far sides of the digits.
// For each character the tailoring joins to a number, the index of a digit of that number.
std::vector<std::optional<std::size_t>> JoinedToNumber(std::u32string_view text) {
    const std::size_t n = text.size();
    std::vector<std::optional<std::size_t>> digit(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const bool sign = text[i] == U'+' || text[i] == U'-' || text[i] == U'\u2212';
        const UCharDirection before = i == 0 ? U_WHITE_SPACE_NEUTRAL : DirectionOf(text[i - 1]);
        const bool startsNumber = before == U_WHITE_SPACE_NEUTRAL || before == U_OTHER_NEUTRAL ||
                                  before == U_SEGMENT_SEPARATOR || before == U_BLOCK_SEPARATOR;
        if (sign && startsNumber && IsDigitClass(DirectionOf(text[i + 1]))) digit[i] = i + 1;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsDigitClass(DirectionOf(text[i])) && !digit[i]) continue;
        const std::size_t number = digit[i].value_or(i);
        for (std::size_t j = i; j-- > 0 && DirectionOf(text[j]) == U_EUROPEAN_NUMBER_TERMINATOR;)
            digit[j] = number;
        for (std::size_t j = i + 1; j < n && DirectionOf(text[j]) == U_EUROPEAN_NUMBER_TERMINATOR;
             ++j) {
            digit[j] = number;
        }
    }
    return digit;
}

std::string LevelText(const std::vector<int>& levels) {
    std::string out;
    for (int level : levels)
        out += level < 0 ? "x " : std::to_string(level) + " ";
    return out;
}

void CheckBidi(const BidiCase& c, Report& report, std::size_t& tailored) {
    const BidiLine line = BidiParagraph(c.text, c.base).Line(0, c.text.size());
    const auto joined = JoinedToNumber(c.text);
    const bool isTailored =
        std::any_of(joined.begin(), joined.end(), [](const auto& d) { return d.has_value(); });
    tailored += isTailored;
    std::vector<int> ours(line.levels.begin(), line.levels.end());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (c.levels[i] < 0) ours[i] = -1;
    }
    std::vector<int> wanted = c.levels;
    if (isTailored) {
        // A joined character reads at its number's level; everything else as Unicode says.
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (joined[i] && wanted[i] >= 0) wanted[i] = wanted[*joined[i]];
        }
    }
    if (ours != wanted) {
        report.Fail(c.line, c.text, "levels " + LevelText(ours) + "want " + LevelText(wanted));
        return;
    }
    if (isTailored) return;  // the order follows from the levels
    std::vector<std::size_t> order;
    for (std::size_t index : line.order) {
        if (c.levels[index] >= 0) order.push_back(index);
    }
    if (order != c.order) report.Fail(c.line, c.text, "visual order differs");
}

TEST(UnicodeConformance, BidiCharacterTestInTheGameScripts) {
    const auto cases = ReadCases<BidiCase>(kBidiCharacterTest, ParseBidiCase);
    ASSERT_GT(cases.rows, 90000u) << kBidiCharacterTest << " missing: install unicode-data";
    Report report(kBidiCharacterTest);
    std::size_t tailored = 0;
    for (const BidiCase& c : cases.inGameScripts)
        CheckBidi(c, report, tailored);
    const auto checked = cases.inGameScripts.size();
    EXPECT_GT(checked - tailored, 15000u) << "too few cases held to the file itself";
    EXPECT_EQ(report.Failures(), 0) << report.Failures() << " of " << checked << " cases fail\n"
                                    << report.Shown();
}

// --- Line and grapheme breaks -------------------------------------------------------------------

struct BreakCase {
    int line = 0;
    std::u32string text;
    std::vector<bool> boundary;  // before each character: "÷" in the file
};

// "× 0041 ÷ 0020 × 0308 ÷  # comment": marks and code points alternate, a mark at each end.
// Empty when the row is malformed or not in the game's scripts.
std::optional<BreakCase> ParseBreakCase(std::string_view row, int line) {
    BreakCase c;
    c.line = line;
    for (std::string_view word : Words(row.substr(0, row.find('#')))) {
        if (word == "÷" || word == "×") {
            c.boundary.push_back(word == "÷");
        } else {
            c.text.push_back(static_cast<char32_t>(Number(word, 16)));
        }
    }
    if (c.text.empty() || c.boundary.size() != c.text.size() + 1) return std::nullopt;
    if (!InGameScripts(c.text)) return std::nullopt;
    c.boundary.pop_back();  // the end of the text is always a boundary
    return c;
}

std::string Marked(const BreakCase& c, const std::vector<bool>& boundary) {
    std::string out;
    for (std::size_t i = 0; i < c.text.size(); ++i) {
        out += boundary[i] ? "÷ " : "× ";
        out += Hex(c.text.substr(i, 1));
    }
    return out;
}

int LineClassOf(char32_t c) {
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK);
}

// The line-break class of the first character after text[i] that is not a mark on it.
int NextBaseClass(std::u32string_view text, std::size_t i) {
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        const int lineClass = LineClassOf(text[j]);
        if (lineClass != U_LB_COMBINING_MARK && lineClass != U_LB_ZWJ) return lineClass;
    }
    return U_LB_UNKNOWN;
}

// A full stop or comma that starts a number (".35"); it may start a line.
bool StartsNumber(std::u32string_view text, std::size_t i) {
    return LineClassOf(text[i]) == U_LB_INFIX_NUMERIC && NextBaseClass(text, i) == U_LB_NUMERIC;
}

// Tailorings of line breaking; each takes breaks away, and the last moves one.
// - Hangul breaks like Latin letters (ours). Reason: Korean is written with spaces between
//   words and reads best broken only there.
// - Fullwidth letters and digits break like ASCII ones (ours). Reason: a word written in them
//   ("ＣＰＵ") should not be split.
// - A hyphen before a letter stays with it (ICU's). Reason: "-abc" never leaves "-" alone at
//   the end of a line.
// - A full stop or comma before digits starts a number (ICU's). Reason: ".35" stays whole, so
//   "equals .35" breaks before the full stop, not after it.
bool MeetsLineTailoring(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<UChar32>(text[i]);
        UErrorCode status = U_ZERO_ERROR;
        if (uscript_getScript(c, &status) == USCRIPT_HANGUL) return true;
        if (u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH) == U_EA_FULLWIDTH && u_isalnum(c)) {
            return true;
        }
        const int next = NextBaseClass(text, i);
        const bool letterNext =
            next == U_LB_ALPHABETIC || next == U_LB_HEBREW_LETTER || next == U_LB_AMBIGUOUS;
        if (LineClassOf(text[i]) == U_LB_HYPHEN && letterNext) return true;
        if (StartsNumber(text, i)) return true;
    }
    return false;
}

// A tailored case may lose breaks, and gain one only before a full stop that starts a number.
bool KeepsToTheTailoring(const BreakCase& c, const std::vector<bool>& ours) {
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] && !c.boundary[i] && !StartsNumber(c.text, i)) return false;
    }
    return true;
}

TEST(UnicodeConformance, LineBreakTestInTheGameScripts) {
    const auto cases = ReadCases<BreakCase>(kLineBreakTest, ParseBreakCase);
    ASSERT_GT(cases.rows, 7000u) << kLineBreakTest << " missing: install unicode-data";
    Report report(kLineBreakTest);
    std::size_t tailored = 0;
    for (const BreakCase& c : cases.inGameScripts) {
        const std::vector<bool> ours = BreakOpportunities(c.text);
        if (!MeetsLineTailoring(c.text)) {
            if (ours != c.boundary) report.Fail(c.line, c.text, "breaks " + Marked(c, ours));
            continue;
        }
        ++tailored;
        if (!KeepsToTheTailoring(c, ours)) {
            report.Fail(c.line, c.text, "tailored, breaks " + Marked(c, ours));
        }
    }
    const auto checked = cases.inGameScripts.size();
    EXPECT_GT(checked - tailored, 4000u) << "too few cases held to the file itself";
    EXPECT_EQ(report.Failures(), 0) << report.Failures() << " of " << checked << " cases fail\n"
                                    << report.Shown();
}

TEST(UnicodeConformance, GraphemeBreakTestInTheGameScripts) {
    const auto cases = ReadCases<BreakCase>(kGraphemeBreakTest, ParseBreakCase);
    ASSERT_GT(cases.rows, 500u) << kGraphemeBreakTest << " missing: install unicode-data";
    Report report(kGraphemeBreakTest);
    for (const BreakCase& c : cases.inGameScripts) {
        const std::vector<bool> ours = GraphemeStarts(c.text);
        if (ours != c.boundary) report.Fail(c.line, c.text, "clusters " + Marked(c, ours));
    }
    const auto checked = cases.inGameScripts.size();
    EXPECT_GT(checked, 300u) << "the game's scripts filter too much away";
    EXPECT_EQ(report.Failures(), 0) << report.Failures() << " of " << checked << " cases fail\n"
                                    << report.Shown();
}

}  // namespace
}  // namespace engine
