#include "game/ui/loading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/i18n/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/language.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "game/ui/canvas_controll.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

// Sets LC_ALL for one test and puts back what was there before.
class DeviceLocale {
public:
    explicit DeviceLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) saved_ = old;
        setenv("LC_ALL", locale, 1);
    }
    ~DeviceLocale() {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    DeviceLocale(const DeviceLocale&) = delete;
    DeviceLocale& operator=(const DeviceLocale&) = delete;

private:
    std::optional<std::string> saved_;
};

// "0%" to "100%": digits without a leading zero, then "%".
bool IsWholePercent(const std::string& label) {
    if (label.size() < 2 || label.size() > 4 || label.back() != '%') return false;
    const std::string digits = label.substr(0, label.size() - 1);
    if (digits.size() > 1 && digits[0] == '0') return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return std::stoi(digits) <= 100;
}

class LoadingTest : public ::testing::Test {
protected:
    // The loading scene as the game starts it, after its first frame.
    engine::Scene& StartLoading() {
        engine::Scene& scene = harness.LoadScene(kLoadingSceneIndex);
        harness.StepFrames(1);
        return scene;
    }
    std::string ActiveSceneName() {
        engine::Scene* scene = harness.World().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // The bar and its label, read without failing once the loading scene is gone.
    engine::Node* LoadingNode(std::string_view path) {
        engine::Scene* scene = harness.World().ActiveScene();
        return scene && scene->Name() == "Loading" ? scene->Find(path) : nullptr;
    }
    float Fill() {
        engine::Node* node = LoadingNode("Canvas/Bar/Fill");
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image ? image->FillAmount() : -1;
    }
    std::string Percent() {
        engine::Node* node = LoadingNode("Canvas/Percent");
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(no loading scene)";
    }

    Harness harness;
};

// The bar fills at 35 % a second of game time from one second after the start, whatever the
// frame rate: full after 1 / 0.35 s, then the main scene a second later.
constexpr double kBarSeconds = 1 / 0.35;

class LoadingPaceTest : public LoadingTest, public ::testing::WithParamInterface<double> {};

TEST_P(LoadingPaceTest, TheBarFillsByElapsedTimeAndTheMainSceneFollowsASecondAfter) {
    DeviceLocale locale("en_US.UTF-8");
    const double frame = 1 / GetParam();
    StartLoading();
    harness.StepRealSeconds(0.95, frame);
    EXPECT_EQ(Percent(), "0%") << "the bar waits a second before it moves";
    EXPECT_FLOAT_EQ(Fill(), 0);

    // Frame by frame: the fill follows the clock and the label its whole percent.
    double barStart = -1;
    int previous = 0;
    while (Fill() < 1) {
        harness.StepFrames(1, frame);
        const double now = harness.World().GetTime().Now();
        if (Fill() <= 0) continue;
        if (barStart < 0) barStart = now - Fill() / 0.35;
        ASSERT_NEAR(Fill(), std::min(1.0, 0.35 * (now - barStart)), 1e-4) << "at " << now << " s";
        ASSERT_TRUE(IsWholePercent(Percent())) << Percent();
        const int shown = std::stoi(Percent());
        ASSERT_EQ(shown, static_cast<int>(Fill() * 100)) << "at " << now << " s";
        ASSERT_GE(shown, previous) << "the bar goes back";
        previous = shown;
        ASSERT_LT(now - barStart, kBarSeconds + 2 * frame) << "the bar is late";
    }
    const double full = harness.World().GetTime().Now();
    // A second after the loading scene's first frame, which lasted testing_support::kFrame.
    EXPECT_NEAR(barStart, 1 + testing_support::kFrame, 2 * frame) << "the bar starts a second in";
    EXPECT_NEAR(full - barStart, kBarSeconds, 2 * frame) << "its length is its own, not frames'";
    EXPECT_EQ(Percent(), "100%");

    // The main scene is ready long before; it still waits a second at 100 %.
    harness.StepRealSeconds(0.9, frame);
    EXPECT_EQ(ActiveSceneName(), "Loading") << "the full bar shows for a second";
    harness.StepRealSeconds(0.1 + 3 * frame, frame);
    EXPECT_EQ(ActiveSceneName(), "Main");
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LoadingPaceTest, ::testing::Values(30.0, 60.0, 144.0),
                         [](const auto& param) {
                             return std::to_string(static_cast<int>(param.param)) + "Hz";
                         });

struct LanguageCase {
    const char* locale;           // the device's
    std::optional<int> stored;    // "CurrentLanguage" before the first start
    std::optional<int> expected;  // "CurrentLanguage" after it; none when nothing is stored
    const char* language;         // the localization's current language ("" when never set)
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.locale << (c.stored ? " stored " + std::to_string(*c.stored) : "");
}

class LanguageSetupTest : public LoadingTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageSetupTest, PicksTheDeviceLanguageOnlyOnTheFirstStart) {
    const LanguageCase& c = GetParam();
    DeviceLocale locale(c.locale);
    if (c.stored) harness.Prefs().SetInt(keys::kCurrentLanguage.name, *c.stored);
    StartLoading();
    engine::PreferenceStore& prefs = harness.Prefs();
    if (c.expected) {
        ASSERT_TRUE(prefs.HasKey(keys::kCurrentLanguage.name));
        EXPECT_EQ(prefs.GetInt(keys::kCurrentLanguage.name, -1), *c.expected);
    } else {
        EXPECT_FALSE(prefs.HasKey(keys::kCurrentLanguage.name));
    }
    EXPECT_EQ(harness.Services().Localization().Language(), c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageSetupTest,
    ::testing::Values(
        LanguageCase{"en_GB.UTF-8", {}, 0, "English"},
        LanguageCase{"zh_CN.UTF-8", {}, 1, "Chinese"}, LanguageCase{"zh_SG", {}, 1, "Chinese"},
        LanguageCase{"zh_TW.UTF-8", {}, 6, "ChineseTraditional"},
        LanguageCase{"zh_HK.UTF-8", {}, 6, "ChineseTraditional"},
        LanguageCase{"zh_Hant_MO", {}, 6, "ChineseTraditional"},
        LanguageCase{"ja_JP.UTF-8", {}, 8, "Japanese"},
        LanguageCase{"ko_KR.UTF-8", {}, 7, "Korean"}, LanguageCase{"ar_EG.UTF-8", {}, 2, "Arabic"},
        LanguageCase{"de_AT", {}, 9, "German"}, LanguageCase{"pt_BR.UTF-8", {}, 4, "Portuguese"},
        LanguageCase{"es_MX", {}, 5, "Spanish"},
        // "Indonesian" does not contain the key "Id": chosen by hand only.
        LanguageCase{"id_ID.UTF-8", {}, {}, ""}, LanguageCase{"fr_FR.UTF-8", {}, {}, ""},
        LanguageCase{"C", {}, {}, ""},
        // Once chosen, the stored language wins over the device's.
        LanguageCase{"de_DE.UTF-8", 8, 8, "Japanese"}, LanguageCase{"fr_FR.UTF-8", 3, 3, "Id"},
        LanguageCase{"zh_TW.UTF-8", 0, 0, "English"}));

TEST(LoadingDetectLanguage, ContainedKeysInIndexOrderWithTraditionalChineseWinning) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"ChineseSimplified", 1}, {"ChineseTraditional", 6}, {"Korean", 7}, {"Indonesian", {}},
        {"indonesia-Id", 3},      {"english", {}},           {"", {}},      {"Unknown", {}},
        {"GermanEnglish", 0},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(Loading::DetectLanguage(name), expected) << name;
    }
}

TEST_F(LoadingTest, UnknownDeviceLanguageLeavesTheMainSceneInEnglish) {
    DeviceLocale locale("fr_FR.UTF-8");
    StartLoading();
    harness.StepRealSeconds(8);
    ASSERT_EQ(ActiveSceneName(), "Main");
    harness.StepFrames(1);
    EXPECT_FALSE(harness.Prefs().HasKey(keys::kCurrentLanguage.name));
    EXPECT_EQ(harness.Services().Localization().Language(), "English");
    CanvasControll* canvas = CanvasControll::Instance(*harness.World().ActiveScene());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->languageSetNum, 0);
    ASSERT_NE(canvas->setLanguageText.Get(), nullptr);
    EXPECT_EQ(canvas->setLanguageText->GetText(), "English");
}

}  // namespace
}  // namespace game
