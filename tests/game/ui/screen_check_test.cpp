// The screen check on small canvases made for each rule: it must name what a player would see
// wrong, and nothing on a screen that is right.

#include "tests/game/ui/screen_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/i18n/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text_system.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "game/scenes/ui_builder.h"
#include "tests/game/ui/test_screen.h"

namespace game::testing_ui {
namespace {

using namespace ui;
using testing_support::Harness;
using testing_support::HarnessOptions;

// Problems() registers the fixture scene under this index and loads it by the same one.
constexpr int kFixtureScene = 90;

// Best fit is switched off so the text keeps its font size: text too big for its box then shows up
// as an overflow instead of being shrunk, and the readable-size rule, which looks at best-fit
// labels, stays out of the case.
engine::Text& PlainLabel(engine::Node& canvas, const char* name, engine::Vec2 size,
                         std::string text, int fontSize = 40) {
    engine::Text& label = Label(canvas, name, Centre({}, size), std::move(text), fontSize);
    label.SetBestFit(false);
    return label;
}

// Sizes given to `build` are reference units, two to a pixel in the 540 × 960 window. Each string
// in `expected` need only be part of a reported problem, which lets a case leave out values that
// depend on the fonts, such as the size a label shrank to.
struct CheckCase {
    const char* name;
    const char* language;
    std::function<void(engine::Node&)> build;  // on a 1080 × 1920 canvas, 540 × 960 pixels
    std::vector<std::string> expected;         // parts of the problems; none for a right screen
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name when a test fails,
// rather than the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    // Problems of the canvas the case builds, each "node: what".
    std::vector<std::string> Problems() {
        const CheckCase& c = GetParam();
        screen_.Resize(540, 960);
        harness_.Services().Localization().SetLanguage(c.language);
        // The builder holds the case by reference; the parameter belongs to the test suite and
        // outlives the test body.
        harness_.World().GetSceneManager().Register(
            kFixtureScene, "Fixture", [&c](engine::Scene& scene) {
                engine::Node& canvas = Group(scene.Root(), "Canvas", Centre({}, {1080, 1920}));
                canvas.AddComponent<engine::Canvas>();
                c.build(canvas);
            });
        engine::Scene& scene = harness_.LoadScene(kFixtureScene);
        harness_.StepFrames(1);
        std::vector<std::string> problems;
        // The canvas is passed as the panel on show, so the labels below it have their text read
        // as well as their place checked. PathOf leaves out the scene's root, which is why the
        // paths start at "Canvas".
        for (const ScreenProblem& p :
             CheckScreen(harness_.World(), harness_.Services().Text()->Fonts(), c.language,
                         {scene.Find("Canvas")})) {
            problems.push_back(p.node + ": " + p.what);
        }
        return problems;
    }

    // The label rules need the text system's fonts, hence `text`. The harness is declared before
    // the screen because the screen is built from it and must be destroyed first.
    Harness harness_{HarnessOptions{.text = true}};
    TestScreen screen_{harness_};
};

// The count catches a problem nobody expected and the search catches one that is missing. A case
// with an empty list therefore passes only when the check reports nothing.
TEST_P(ScreenCheckTest, NamesEveryProblemAndNothingElse) {
    const std::vector<std::string> problems = Problems();
    const std::vector<std::string>& expected = GetParam().expected;
    EXPECT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    for (const std::string& part : expected) {
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const auto& p) {
            return p.find(part) != std::string::npos;
        });
        EXPECT_TRUE(found) << "no \"" << part << "\" in " << ::testing::PrintToString(problems);
    }
}

// Each case is sized to break one rule and keep the others, since a second problem would fail the
// count. In the case of the lone last character, "た" counts as a letter and "：" does not, so the
// last line holds one letter, the most that is still reported.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScreenCheckTest,
    ::testing::Values(
        CheckCase{"a label that fits",
                  "English",
                  [](engine::Node& c) {
                      PlainLabel(c, "Title", {400, 80}, "Tower");
                  },
                  {}},
        CheckCase{"words wrapped between words",
                  "English",
                  [](engine::Node& c) {
                      // The lines break at spaces. The check skips the spaces after a line, so the
                      // next line does not start right where the last one ended and no word counts
                      // as split.
                      PlainLabel(c, "Note", {260, 300}, "Several short words wrap here");
                  },
                  {}},
        CheckCase{"too long for its box",
                  "English",
                  [](engine::Node& c) {
                      PlainLabel(c, "Note", {200, 50}, "A sentence far too long for its box");
                  },
                  {"Canvas/Note: overflows its box of 200 x 50"}},
        CheckCase{"shrunk to fit",
                  "English",
                  [](engine::Node& c) {
                      // Best fit may go down to 12, well below the readable 30, so the text can
                      // fit its box and still be reported for its size.
                      PlainLabel(c, "Note", {200, 50}, "A sentence far too long")
                          .SetBestFit(true, 12, 40);
                  },
                  {"Canvas/Note: is shrunk to size"}},
        CheckCase{"katakana split across lines",
                  "Japanese",
                  [](engine::Node& c) {
                      // Seven katakana at size 40 need about 280 units and the box has 190, so the
                      // run must break inside. The message quotes the whole run, not only the
                      // characters beside the break.
                      PlainLabel(c, "Note", {190, 200}, "スキップコイン");
                  },
                  {"splits the word \"スキップコイン\""}},
        CheckCase{"ideographs wrapped where the rules allow",
                  "Japanese",
                  [](engine::Node& c) {
                      // Han and hiragana belong to no word kind, so a break between them is judged
                      // by the line-breaking rules alone.
                      PlainLabel(c, "Note", {200, 200}, "住人が家賃を払った");
                  },
                  {}},
        CheckCase{"one character alone on the last line",
                  "Japanese",
                  [](engine::Node& c) {
                      // Best fit shrinks it just enough for two lines, the second one "た：".
                      Label(c, "Note", Centre({}, {780, 110}),
                            "留守の間に住人たちが家賃を払ってくれました：", 40);
                  },
                  {"leaves \"た：\" alone on its last line"}},
        CheckCase{"a glyph no face has",
                  "English",
                  [](engine::Node& c) {
                      // U+E000 is a private-use code point, to which Unicode assigns no character.
                      PlainLabel(c, "Note", {400, 80}, "Key \uE000");
                  },
                  {"has no glyph for U+E000"}},
        CheckCase{
            "a button caption on two lines",
            "English",
            [](engine::Node& c) {
                engine::Button& b = IconButton(c, "Go", Centre({}, {300, 200}), "ui/panel", {});
                // The caption wraps at its space, and the box is tall enough for both lines and
                // lies inside the button, so the wrap itself is the only problem.
                PlainLabel(b.GetNode(), "Text", {140, 180}, "Move out");
            },
            {"Canvas/Go/Text: wraps onto 2 lines on its button"}},
        CheckCase{"a button past the right edge",
                  "English",
                  [](engine::Node& c) {
                      // Anchored at the right edge and pushed 30 units further, the button reaches
                      // beyond the screen.
                      IconButton(c, "Go", At({1, 0.5f}, {30, 0}, {140, 140}), "ui/panel", {});
                  },
                  {"Canvas/Go: lies off the screen"}},
        CheckCase{"a button half under a panel drawn over it",
                  "English",
                  [](engine::Node& c) {
                      IconButton(c, "Go", Centre({}, {200, 100}), "ui/panel", {});
                      // Go spans -100 to 100 across the centre and Cover, drawn later, spans 0 to
                      // 200. They share 0 to 100, so Go is overlapped but not contained, which is
                      // what makes an edge problem.
                      Picture(c, "Cover", Centre({100, 0}, {200, 400}), "ui/panel");
                  },
                  {"Canvas/Go: lies under the edge of Canvas/Cover"}},
        CheckCase{"a button wholly behind a backdrop",
                  "English",
                  [](engine::Node& c) {
                      IconButton(c, "Go", Centre({}, {200, 100}), "ui/panel", {});
                      // Dim fills the canvas and contains the whole button, so no edge of it
                      // crosses Go. Being half transparent makes no difference: any alpha above
                      // zero counts as drawn.
                      Solid(c, "Dim", Fill(), {0, 0, 0, 0.5f});
                  },
                  {}},
        CheckCase{"text running past the image it is written on",
                  "English",
                  [](engine::Node& c) {
                      Picture(c, "Plate", Centre({}, {200, 80}), "ui/panel");
                      // What is measured is the extent of the written line, not the 800-unit box.
                      // The box is wide so that the text does not overflow it, and Plate is made
                      // first because a text's backing is looked for among the nodes drawn before
                      // it.
                      PlainLabel(c, "Note", {800, 80}, "Written far past its plate");
                  },
                  {"Canvas/Note: runs past the edge of Canvas/Plate"}}));

}  // namespace
}  // namespace game::testing_ui
