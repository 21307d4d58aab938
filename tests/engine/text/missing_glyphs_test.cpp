/*
 * Asks which characters of a text no usable font face can draw. Sample sentences and language
 * names must come back with nothing missing, while private-use characters and the letters of a
 * removed face must be listed. The first two tests pass the result through Hex(), so success is an
 * empty string and a failure names the code points.
 */
#include "engine/text/missing_glyphs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shared_text.h"

namespace engine {
namespace {

// This list and the next are crossed, not paired by index, which makes 100 checks; their order
// does not matter.
constexpr const char* kLanguages[] = {
    "English", "Chinese",  "Arabic", "Id", "Portuguese", "Spanish", "ChineseTraditional",
    "Korean",  "Japanese", "German"};

// The language names as the settings page shows them, each in its own script.
constexpr const char* kLanguageNames[] = {"English",   "简体中文", "بالعربية", "Indonesia",
                                          "Português", "Español",  "繁體中文", "한국어",
                                          "日本語",    "German"};

std::string Hex(const std::vector<char32_t>& characters) {
    std::string out;
    for (char32_t c : characters) {
        // The longest code point gives "U+10FFFF ", nine characters and a terminator, so 16 bytes
        // are enough.
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(c));
        out += code;
    }
    return out;
}

TEST(MissingGlyphs, SampleSentencesOfEveryLanguageHaveEveryGlyph) {
    const std::pair<const char*, const char*> samples[] = {
        {"English", "Welcome to your tower! Build a room — earn 120 coins (50% more at night)."},
        {"Chinese", "欢迎来到你的公寓楼！建造房间，每天赚取 120 金币。"},
        {"Arabic", "مرحبا بك في برجك! ابنِ غرفة واربح 120 قطعة ذهبية، كل يوم."},
        {"Id", "Selamat datang di menaramu! Bangun kamar dan dapatkan 120 koin."},
        {"Portuguese", "Bem-vindo à sua torre! Construa um quarto e ganhe 120 moedas, João."},
        {"Spanish", "¡Bienvenido a tu torre! ¿Construyes una habitación? Gana 120 monedas."},
        {"ChineseTraditional", "歡迎來到你的公寓大樓！建造房間，就能賺取金幣。"},
        {"Korean", "타워에 오신 것을 환영합니다! 방을 지으면 코인 120개를 받아요."},
        {"Japanese", "タワーへようこそ！部屋を建てて、120コインを手に入れよう。"},
        {"German", "Willkommen in deinem Turm! Baue ein Zimmer für 120 Münzen. Größe: groß."},
    };
    FontLibrary& fonts = SharedText().Fonts();
    for (const auto& [language, sentence] : samples) {
        EXPECT_EQ(Hex(MissingGlyphs(fonts, sentence, language)), "") << language;
    }
}

TEST(MissingGlyphs, EveryLanguageNameRendersInEveryInterfaceLanguage) {
    FontLibrary& fonts = SharedText().Fonts();
    for (const char* language : kLanguages) {
        for (const char* name : kLanguageNames) {
            EXPECT_EQ(Hex(MissingGlyphs(fonts, name, language)), "") << name << " in " << language;
        }
    }
}

TEST(MissingGlyphs, ReportsCharactersNoFaceHasOnceEach) {
    FontLibrary& fonts = SharedText().Fonts();
    const std::string text = "<b>a\uE000b\uE000</b> \U0010FFFD";
    EXPECT_EQ(MissingGlyphs(fonts, text, "English"), (std::vector<char32_t>{0xE000, 0x10FFFD}));
    // Tab, newline and zero-width space have nothing to draw, so they must not be listed.
    EXPECT_TRUE(MissingGlyphs(fonts, "tab\tand\nline\u200B", "English").empty());
}

TEST(MissingGlyphs, AFaceMissingFromTheMachineShowsUp) {
    FaceFiles files = FindNotoFaces();
    files.regular[static_cast<int>(Face::Arabic)] = {};
    testing::internal::CaptureStderr();
    TextSystem text(files);
    // The report about the missing face is expected here; it is captured only to keep it out of
    // the test output.
    testing::internal::GetCapturedStderr();
    const std::vector<char32_t> missing = MissingGlyphs(text.Fonts(), "بك OK", "English");
    EXPECT_EQ(missing, (std::vector<char32_t>{U'ب', U'ك'}));
}

}  // namespace
}  // namespace engine
