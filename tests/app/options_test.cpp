/*
 * Checks how a command line turns into either Options or a ParseError. Parse puts a program name
 * in front of the arguments and hands them to ParseOptions, and the tests look at which
 * alternative of the variant came back. Accepted lines are checked field by field, defaults
 * included, while a table of rejected lines runs through one parameterised test that asks for a
 * non-empty message without a line break.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace app {
namespace {

// Takes the arguments by value so that the name can go in front of them; the options proper then
// start at index 1, as they do in main.
std::variant<Options, ParseError> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tenant-tower");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, ReadsEveryOptionWithItsValue) {
    // Steps keep their command-line order across both kinds: a tap fills in a path, a drag an
    // empty path and two numbers. The -20,300 counts as the value of --drag although it starts
    // with a dash.
    auto parsed = Parse({"--screenshot", "shot.png", "--at", "12.5", "--size", "1080x2400",
                         "--lang", "ChineseTraditional", "--data-dir", "/tmp/save", "--seed", "42",
                         "--tap", "Canvas/Hud/Build", "--drag", "-20,300", "--tap", "World/Tower"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const auto& o = std::get<Options>(parsed);
    EXPECT_EQ(o.mode, Mode::kScreenshot);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(o.at, 12.5);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 2400);
    EXPECT_EQ(o.language, "ChineseTraditional");
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/save"));
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.steps,
              (std::vector<ScreenStep>{{"Canvas/Hud/Build"}, {"", -20, 300}, {"World/Tower"}}));
}

TEST(OptionsTest, TheWindowTakesARendererAndAStartTiming) {
    // std::get throws when parsing gave an error, so a rejected line fails the test here without a
    // check of its own.
    const auto o = std::get<Options>(Parse({"--renderer", "software", "--time-start"}));
    EXPECT_EQ(o.mode, Mode::kWindow);
    EXPECT_EQ(o.renderer, engine::RendererChoice::kSoftware);
    EXPECT_TRUE(o.timeStart);
    EXPECT_EQ(std::get<Options>(Parse({"--renderer", "accelerated"})).renderer,
              engine::RendererChoice::kAccelerated);
    EXPECT_EQ(std::get<Options>(Parse({})).renderer, engine::RendererChoice::kAuto);
}

TEST(OptionsTest, HeadlessRunsOneHourUnlessTold) {
    auto plain = std::get<Options>(Parse({"--headless"}));
    EXPECT_EQ(plain.mode, Mode::kHeadless);
    EXPECT_DOUBLE_EQ(plain.hours, 1);
    auto days = std::get<Options>(Parse({"--headless", "--days", "7"}));
    EXPECT_EQ(days.days, 7);
    EXPECT_FALSE(days.autoplay);
    auto played =
        std::get<Options>(Parse({"--headless", "--days", "14", "--autoplay", "--csv", "h.csv"}));
    EXPECT_TRUE(played.autoplay);
    EXPECT_EQ(played.csv, std::filesystem::path("h.csv"));
    EXPECT_EQ(std::get<Options>(Parse({})).mode, Mode::kWindow);
    // --version wins over the unknown --bogus, which on its own is an error in the table below.
    EXPECT_EQ(std::get<Options>(Parse({"--version", "--bogus"})).mode, Mode::kVersion);
}

class BadOptionTest : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(BadOptionTest, GivesAOneLineError) {
    auto parsed = Parse(GetParam());
    ASSERT_TRUE(std::holds_alternative<ParseError>(parsed));
    const std::string& message = std::get<ParseError>(parsed).message;
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

// Besides unknown names and missing or malformed values, the table holds options that are wrong
// only in their company: --hours without --headless, --tap without --screenshot, --csv without
// --autoplay, --time-start with --headless.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptionTest,
    ::testing::Values(
        std::vector<const char*>{"--bogus"}, std::vector<const char*>{"--hours"},
        std::vector<const char*>{"--headless", "--hours", "-1"},
        std::vector<const char*>{"--headless", "--hours", "3x"},
        std::vector<const char*>{"--hours", "2"}, std::vector<const char*>{"--size", "540by960"},
        std::vector<const char*>{"--size", "0x960"}, std::vector<const char*>{"--lang", "French"},
        std::vector<const char*>{"--lang", "english"}, std::vector<const char*>{"--seed", "-3"},
        std::vector<const char*>{"--at", "nan"}, std::vector<const char*>{"--screenshot"},
        std::vector<const char*>{"--tap", "Canvas/Hud/Build"},
        std::vector<const char*>{"--screenshot", "shot.png", "--tap"},
        std::vector<const char*>{"--screenshot", "shot.png", "--drag", "40"},
        std::vector<const char*>{"--autoplay"},
        std::vector<const char*>{"--headless", "--csv", "h.csv"},
        std::vector<const char*>{"--renderer", "opengl"}, std::vector<const char*>{"--renderer"},
        std::vector<const char*>{"--headless", "--time-start"}),
    // Names made of the arguments' letters and digits, so a failure says which case it was.
    [](const ::testing::TestParamInfo<std::vector<const char*>>& param) {
        // The index keeps names unique when the filtered text could coincide: {"--headless",
        // "--hours", "-1"} at index 2 becomes headless_hours_1_2.
        std::string name;
        for (const char* arg : param.param) {
            for (const char* c = arg; *c; ++c)
                if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
            name += '_';
        }
        return name + std::to_string(param.index);
    });

}  // namespace
}  // namespace app
