// Every translated text must draw with the faces the machine has: a missing glyph shows as an
// empty box to players of that language.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_services.h"
#include "engine/content/content_library.h"
#include "engine/text/missing_glyphs.h"
#include "engine/text/text_system.h"
#include "game/core/language.h"

namespace game {
namespace {

std::string Hex(const std::vector<char32_t>& characters) {
    std::string out;
    for (char32_t c : characters) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(c));
        out += code;
    }
    return out;
}

class TranslationGlyphsTest : public ::testing::Test {
protected:
    // Fontconfig and the CJK collection are slow to open: once for the suite.
    static void SetUpTestSuite() { text_ = new engine::TextSystem(); }
    static void TearDownTestSuite() {
        delete text_;
        text_ = nullptr;
    }

    // Checks one text (a string, or every string of a list, nested or not) in a language.
    // Returns how many strings were checked.
    int Check(const nlohmann::json& value, std::string_view language, const std::string& where) {
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            const auto missing = engine::MissingGlyphs(text_->Fonts(), text, language);
            EXPECT_TRUE(missing.empty()) << language << " " << where << ": missing " << Hex(missing)
                                         << "in \"" << text << "\"";
            return 1;
        }
        int checked = 0;
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                checked += Check(value[i], language, where + "[" + std::to_string(i) + "]");
        }
        return checked;
    }

    engine::ContentLibrary content_{app::DefaultContentRoot()};
    static engine::TextSystem* text_;
};

engine::TextSystem* TranslationGlyphsTest::text_ = nullptr;

TEST_F(TranslationGlyphsTest, InterfaceTableHasEveryGlyphInEveryLanguage) {
    auto table = content_.LoadJson("i18n/ui");
    ASSERT_TRUE(table) << table.Error().Text();
    ASSERT_FALSE(table->empty());
    for (const auto& [key, entry] : table->items()) {
        for (std::string_view language : kLanguageKeys) {
            const std::string name(language);
            ASSERT_TRUE(entry.contains(name)) << key << " has no " << language;
            Check(entry[name], language, key);
        }
    }
}

// The texts of "Data": fields named <field>_<language suffix> and the lists held one entry per
// language. Names come in two lists: Chinese for both Chinese scripts, Latin for the others.
TEST_F(TranslationGlyphsTest, DataTextsHaveEveryGlyphInTheirLanguage) {
    auto asset = content_.LoadContentAsset("Data");
    ASSERT_TRUE(asset) << asset.Error().Text();
    const nlohmann::json& data = asset->json;
    std::vector<int> checkedPerLanguage(kLanguageCount, 0);
    for (const auto& [field, value] : data.items()) {
        const auto underscore = field.rfind('_');
        if (underscore == std::string::npos) continue;
        const std::string_view suffix = std::string_view(field).substr(underscore + 1);
        const bool names = field.find("Name_") != std::string::npos &&
                           (field.starts_with("boy") || field.starts_with("girl"));
        for (int i = 0; i < kLanguageCount; ++i) {
            const bool matches =
                names ? (suffix == "cn") == UsesChineseNames(i) : suffix == kLanguageSuffixes[i];
            if (matches) checkedPerLanguage[i] += Check(value, kLanguageKeys[i], field);
        }
    }
    for (const char* field : {"unBuildTalk", "unLineTalk"}) {
        ASSERT_TRUE(data.contains(field)) << field;
        ASSERT_EQ(data[field].size(), static_cast<std::size_t>(kLanguageCount)) << field;
        for (int i = 0; i < kLanguageCount; ++i)
            checkedPerLanguage[i] += Check(data[field][i], kLanguageKeys[i], field);
    }
    // Every language's file was found and read: a renamed suffix would silently check nothing.
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_GT(checkedPerLanguage[i], 200) << kLanguageKeys[i];
    }
    EXPECT_EQ(checkedPerLanguage[0], checkedPerLanguage[2]) << "English and Arabic differ in size";
}

}  // namespace
}  // namespace game
