#include "game/ui/adapt_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/ui/main_scene_fixture.h"
#include "tests/game/ui/test_screen.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_ui::Inside;
using testing_ui::ScreenRect;
using testing_ui::TestScreen;

struct ShapeCase {
    float width, height;
    float ratio;  // height over width to two decimals
    float match;  // 0 follows the width, 1 the height
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, MatchesTheTighterSideSoTheWholeReferenceFits) {
    const ShapeCase& p = GetParam();
    EXPECT_FLOAT_EQ(AdaptUi::AspectRatio(p.width, p.height), p.ratio);
    const engine::Vec2 screen{p.width, p.height};
    EXPECT_FLOAT_EQ(AdaptUi::MatchFor(screen), p.match);
    engine::Canvas canvas;
    canvas.SetMatch(AdaptUi::MatchFor(screen));
    const float scale = canvas.ScaleFactor(screen);
    const engine::Vec2 reference = engine::Canvas::kReferenceResolution;
    // The reference rectangle lies on the screen and touches two of its sides.
    EXPECT_LE(reference.x * scale, p.width * 1.0001f);
    EXPECT_LE(reference.y * scale, p.height * 1.0001f);
    EXPECT_FLOAT_EQ(std::max(reference.x * scale / p.width, reference.y * scale / p.height), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ShapeTest,
    ::testing::Values(ShapeCase{1080, 1920, 1.78f, 1},   // the reference: both sides fit
                      ShapeCase{1080, 2160, 2.0f, 0},    // 2:1 phones follow the width
                      ShapeCase{1080, 2155, 2.0f, 0},    // 1.995 rounds to 2
                      ShapeCase{1080, 2150, 1.99f, 0},   // by height the sides were cut off
                      ShapeCase{540, 1060, 1.96f, 0},    // between 16:9 and 2:1
                      ShapeCase{900, 2100, 2.33f, 0},    // 9:21, the tallest
                      ShapeCase{1000, 1700, 1.7f, 1},    // a little wider than 16:9
                      ShapeCase{1280, 720, 0.56f, 1},    // landscape 16:9
                      ShapeCase{1440, 960, 0.67f, 1}));  // landscape 3:2, the widest

// The main scene on a screen that starts at 540 × 960.
class ResizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.Resize(540, 960);
        testing_ui::LoadMain(harness);
    }

    // Every resource pill and bottom-bar button, and the way out of every page and named panel
    // (its close button), each opened in turn, that does not lie whole on the screen.
    std::vector<std::string> OffScreen() {
        std::vector<std::string> off;
        const engine::Rect whole{0, 0, screen.Size().x, screen.Size().y};
        auto check = [&](const engine::Node& node, const std::string& name) {
            if (!Inside(ScreenRect(harness.World(), node), whole)) off.push_back(name);
        };
        for (const char* pill : {"Coin", "Diamond", "Water", "Electric"})
            check(harness.Find(std::string("Canvas/Hud/TopBar/") + pill), pill);
        for (const char* button : {"Build", "Tasks", "Letters", "Mood", "Rewards", "SpeedUp"})
            check(harness.Find(std::string("Canvas/Hud/BottomBar/") + button), button);
        CanvasControll& controller = *CanvasControll::Instance(*harness.World().ActiveScene());
        for (int i = 0; i < kPanelCount; ++i) {
            const auto page = static_cast<PanelName>(i);
            controller.PagePanel(page, true);
            harness.StepRealSeconds(0.6);
            // The paid check-in is left by signing: its way out is the sign button.
            const std::string close = controller.pages[i]->Name() +
                                      (ClosedByHand(page) ? "/Bg/Board/Close" : "/Bg/Board/Sign");
            check(harness.Find(close), close);
            controller.PagePanel(page, false);
            harness.StepRealSeconds(0.6);
        }
        for (NamedPanel panel : {NamedPanel::Room, NamedPanel::Water, NamedPanel::Electric,
                                 NamedPanel::BuildPublic, NamedPanel::Task}) {
            controller.FindPanel(panel, true);
            harness.StepGameSeconds(0.6);
            engine::Node& board = *controller.namedPanels[static_cast<int>(panel)];
            check(board.Require("Close"), board.Name() + "/Close");
            controller.FindPanel(panel, false);
            harness.StepGameSeconds(0.4);
        }
        return off;
    }

    Harness harness;
    TestScreen screen{harness};
};

TEST_F(ResizeTest, EveryCloseButtonStaysOnScreenAfterTheWindowChangesShape) {
    ASSERT_EQ(OffScreen(), std::vector<std::string>{}) << "at 540 x 960";
    for (const auto& [width, height] :
         {std::pair{400, 900}, std::pair{540, 1060}, std::pair{1280, 720}, std::pair{540, 960}}) {
        screen.Resize(width, height);
        harness.StepFrames(1);
        EXPECT_EQ(OffScreen(), std::vector<std::string>{}) << "at " << width << " x " << height;
    }
}

TEST_F(ResizeTest, AnOpenPageFollowsTheNewShape) {
    CanvasControll& controller = *CanvasControll::Instance(*harness.World().ActiveScene());
    controller.AllBuildPanel(true);
    harness.StepRealSeconds(0.6);
    screen.Resize(400, 900);
    harness.StepFrames(1);
    const engine::Node& page = harness.Find("AllBuildPage");
    EXPECT_FLOAT_EQ(page.GetComponent<AdaptUi>()->aspectRatio, 2.25f);
    EXPECT_FLOAT_EQ(page.GetComponent<engine::Canvas>()->Match(), 0);
    EXPECT_TRUE(Inside(ScreenRect(harness.World(), harness.Find("AllBuildPage/Bg/Board/Close")),
                       {0, 0, 400, 900}));
}

// Each page carries its own name and adapts the first time it shows.
TEST(AdaptUiSceneTest, EveryPageIsTaggedWithItsNameAndMeasuresTheScreenWhenShown) {
    Harness harness;
    TestScreen screen(harness);
    screen.Resize(540, 1200);
    engine::Scene& scene = testing_ui::LoadMain(harness);
    CanvasControll& controller = *CanvasControll::Instance(scene);
    EXPECT_FLOAT_EQ(harness.Find("Canvas").GetComponent<AdaptUi>()->aspectRatio, 2.22f);
    for (int i = 0; i < kPanelCount; ++i) {
        const auto page = static_cast<PanelName>(i);
        engine::Node& node = *controller.pages[i];
        SCOPED_TRACE(node.Name());
        auto* adapt = node.GetComponent<AdaptUi>();
        ASSERT_NE(adapt, nullptr);
        EXPECT_EQ(adapt->panelName, page);
        controller.PagePanel(page, true);
        harness.StepFrames(1);
        EXPECT_FLOAT_EQ(adapt->aspectRatio, 2.22f);
        EXPECT_FLOAT_EQ(node.GetComponent<engine::Canvas>()->Match(), 0);
        controller.PagePanel(page, false);
    }
}

}  // namespace
}  // namespace game
