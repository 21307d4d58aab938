/*
 * Checks how the device's locale becomes one of the language names the engine uses.
 * LanguageNameForLocale is tested as a plain mapping from a locale string, with "Unknown" for what
 * it does not cover. DeviceLanguageName takes its locale from environment variables, so those
 * tests run in a fixture that changes the variables and restores them afterwards.
 */
#include "engine/platform/device_language.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

struct LocaleCase {
    const char* locale;
    const char* name;
};

TEST(DeviceLanguageTest, LocalesMapToLanguageNames) {
    // The language code decides, in either letter case, and the encoding after a dot or the
    // modifier after '@' is ignored. Chinese also needs the script or region: Hant, TW, HK and MO
    // give the traditional form, while CN, SG, Hans or a bare "zh" give the simplified one.
    const LocaleCase cases[] = {
        {"en_US.UTF-8", "English"},
        {"en", "English"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_Hans_CN", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO.UTF-8", "ChineseTraditional"},
        {"zh_Hant", "ChineseTraditional"},
        {"zh_Hant_HK", "ChineseTraditional"},
        {"zh-Hant-TW", "ChineseTraditional"},
        {"zh_tw", "ChineseTraditional"},
        {"ar_EG.UTF-8", "Arabic"},
        {"id_ID.UTF-8", "Indonesian"},
        {"in_ID", "Indonesian"},  // the old code of Indonesian
        {"pt_BR", "Portuguese"},
        {"pt_PT@euro", "Portuguese"},
        {"es_ES.ISO-8859-1", "Spanish"},
        {"ko_KR.UTF-8", "Korean"},
        {"ja_JP.eucJP", "Japanese"},
        {"de", "German"},
        {"de_AT.UTF-8@euro", "German"},
        {"DE_de", "German"},
        {"fr_CA", "French"},
        {"it_IT", "Italian"},
        {"ru_RU.KOI8-R", "Russian"},
        {"nl_BE", "Dutch"},
        {"tr_TR", "Turkish"},
        {"th_TH", "Thai"},
        {"vi_VN", "Vietnamese"},
        {"pl_PL", "Polish"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"sv_SE", "Unknown"},
        {"eng_US", "Unknown"},  // a code is matched whole, not by its first letters
        {"e", "Unknown"},
        {"_TW", "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageNameForLocale(c.locale), c.name) << '"' << c.locale << '"';
    }
}

// Sets the three locale variables for one test and puts the old values back.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    // Listed in the order of precedence the test below expects. saved_ uses the same indexes, so
    // its size has to match.
    static constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleEnvironmentTest() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            // The value is copied into a string because the pointer from getenv may no longer be
            // valid once the variable is changed. A variable that was not set leaves its slot
            // empty.
            if (const char* value = std::getenv(kVariables[i])) saved_[i] = value;
        }
    }
    ~LocaleEnvironmentTest() override {
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            Set(kVariables[i], saved_[i]);
    }
    static void Set(const char* variable, const std::optional<std::string>& value) {
        if (value) {
            // The final 1 makes setenv overwrite; with 0 a value already present would stay.
            setenv(variable, value->c_str(), 1);
        } else {
            // An empty optional removes the variable, which differs from setting it to "", and the
            // tests need both states.
            unsetenv(variable);
        }
    }
    void SetAll(std::optional<std::string> all, std::optional<std::string> messages,
                std::optional<std::string> lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }

private:
    std::array<std::optional<std::string>, 3> saved_;
};

TEST_F(LocaleEnvironmentTest, TheFirstSetAndNonEmptyVariableDecides) {
    SetAll("ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceLanguageName(), "Japanese");
    SetAll(std::nullopt, "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceLanguageName(), "German");
    SetAll("", "", "zh_TW.UTF-8");
    EXPECT_EQ(DeviceLanguageName(), "ChineseTraditional") << "empty variables are skipped";
    SetAll("C", "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceLanguageName(), "Unknown") << "a set C locale still decides";
    // With no variable left to ask, the answer is "Unknown" and not a default language.
    SetAll(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(DeviceLanguageName(), "Unknown");
}

}  // namespace
}  // namespace engine
